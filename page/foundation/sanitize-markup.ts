/** Elements that document content may contain, kept with a filtered set of attributes. */
const ALLOWED = new Set([
  'P',
  'BR',
  'STRONG',
  'B',
  'EM',
  'I',
  'U',
  'S',
  'STRIKE',
  'H2',
  'H3',
  'BLOCKQUOTE',
  'UL',
  'OL',
  'LI',
  'A',
  'SPAN',
]);

/** Elements that are deleted together with everything inside them. */
const REMOVED = new Set([
  'SCRIPT',
  'STYLE',
  'IFRAME',
  'OBJECT',
  'EMBED',
  'LINK',
  'META',
  'TEMPLATE',
  'SVG',
  'MATH',
  'IMG',
  'VIDEO',
  'AUDIO',
  'FORM',
  'INPUT',
  'BUTTON',
  'TEXTAREA',
  'SELECT',
]);

const SAFE_HREF = /^(https?|mailto):/i;
const ALIGNMENT_ONLY = /^\s*text-align:\s*(left|right|center|justify);?\s*$/i;

/**
 * Reduces markup to the subset that the editor and the library accept. DOMParser builds an
 * inert document: nothing in it is loaded or run, so hostile markup is harmless while we walk it.
 */
export function sanitizeMarkup(markup: string): string {
  const parsed = new DOMParser().parseFromString(`<body>${markup}</body>`, 'text/html');
  walkChildren(parsed.body);
  return parsed.body.innerHTML;
}

function walkChildren(parent: Node): void {
  let child = parent.firstChild;
  while (child) child = examine(child);
}

/** Applies the rule for one node and returns the next node to examine. */
function examine(node: ChildNode): ChildNode | null {
  if (node.nodeType !== Node.ELEMENT_NODE) return node.nextSibling;
  const element = node as Element;
  const tag = element.tagName.toUpperCase();
  if (REMOVED.has(tag)) return removeElement(element);
  if (tag === 'DIV') return cleanAllowed(paragraphFrom(element));
  if (ALLOWED.has(tag)) return cleanAllowed(element);
  return unwrap(element);
}

function removeElement(element: Element): ChildNode | null {
  const next = element.nextSibling;
  element.remove();
  return next;
}

/** A DIV becomes a bare paragraph that takes over all of its children, in order. */
function paragraphFrom(division: Element): Element {
  const paragraph = division.ownerDocument.createElement('p');
  paragraph.append(...Array.from(division.childNodes));
  division.replaceWith(paragraph);
  return paragraph;
}

function cleanAllowed(element: Element): ChildNode | null {
  const tag = element.tagName.toUpperCase();
  for (const attribute of Array.from(element.attributes)) {
    if (!keepsAttribute(tag, attribute)) element.removeAttribute(attribute.name);
  }
  if (tag === 'A') {
    element.setAttribute('rel', 'noreferrer noopener');
    element.setAttribute('target', '_blank');
  }
  walkChildren(element);
  return element.nextSibling;
}

function keepsAttribute(tag: string, attribute: Attr): boolean {
  switch (attribute.name) {
    case 'href':
      return tag === 'A' && SAFE_HREF.test(attribute.value.trim());
    case 'data-hint':
    case 'data-label':
      return tag === 'P';
    case 'style':
      return ALIGNMENT_ONLY.test(attribute.value);
    default:
      return false;
  }
}

/**
 * Replaces an element of any other kind by its children. The walk goes on from the first of
 * them, so each moved child is examined exactly once, as a child of the same parent.
 */
function unwrap(element: Element): ChildNode | null {
  const firstChild = element.firstChild;
  const next = element.nextSibling;
  element.replaceWith(...Array.from(element.childNodes));
  return firstChild ?? next;
}
