import { PLAIN_TEXT_BLOCKS, PlainTextBuilder } from './plain-text-builder';

const HTML_NAMESPACE = 'http://www.w3.org/1999/xhtml';

function isBlock(node: Node): boolean {
  const element = node as Element;
  return element.namespaceURI === HTML_NAMESPACE && PLAIN_TEXT_BLOCKS.has(element.localName);
}

function isLineBreak(node: Node): boolean {
  const element = node as Element;
  return element.namespaceURI === HTML_NAMESPACE && element.localName === 'br';
}

/**
 * The plain text of markup read through the browser's own HTML parser. It is exact for any
 * markup whatsoever and is the reference the fast reader is held to.
 */
export function plainTextFromDom(markup: string): string {
  const parsed = new DOMParser().parseFromString(`<body>${markup}</body>`, 'text/html');
  return plainTextOfTree(parsed.body);
}

/**
 * The plain text of the nodes inside `root`, by the same rules as markup's: a live element of
 * the page, such as one paragraph of the editor, reads as its markup would. `root` itself adds
 * no separator; `insideBlock` tells whether it is a block or lies inside one. The walk goes
 * without recursion, so deeply nested markup cannot exhaust the stack.
 */
export function plainTextOfTree(root: Node, insideBlock = false): string {
  const builder = new PlainTextBuilder();
  let blockDepth = insideBlock ? 1 : 0;
  let node: Node | null = root.firstChild;
  while (node) {
    if (node.nodeType === Node.TEXT_NODE) builder.text((node as Text).data, blockDepth > 0);
    else if (node.nodeType === Node.ELEMENT_NODE) {
      if (isLineBreak(node)) builder.lineBreak();
      else if (isBlock(node)) {
        builder.blockEdge();
        blockDepth += 1;
      }
      if (node.firstChild) {
        node = node.firstChild;
        continue;
      }
      if (isBlock(node)) {
        builder.blockEdge();
        blockDepth -= 1;
      }
    }
    // Climb until a next sibling is found, closing every block that is left on the way.
    while (node && node !== root && !node.nextSibling) {
      node = node.parentNode;
      if (node && node !== root && isBlock(node)) {
        builder.blockEdge();
        blockDepth -= 1;
      }
    }
    node = node && node !== root ? node.nextSibling : null;
  }
  return builder.finish();
}
