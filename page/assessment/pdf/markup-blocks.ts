import type { TextRole } from './font-runs';
import { palette } from './palette';
import type { TextToken } from './text-token';

export type BlockKind = 'heading' | 'quote' | 'item' | 'paragraph';

/** One printed block of a document's content. */
export interface ContentBlock {
  readonly kind: BlockKind;
  readonly tokens: readonly TextToken[];
  /** "•" or "1.", "2." … for list items. */
  readonly bullet?: string;
}

const BODY_SIZE = 11.5;

interface InlineStyle {
  readonly bold: boolean;
  readonly italic: boolean;
  readonly underline: boolean;
}

function roleOf(style: InlineStyle): TextRole {
  if (style.bold) return 'serifBold';
  return style.italic ? 'serifItalic' : 'serif';
}

function styleWithin(element: Element, outer: InlineStyle): InlineStyle {
  const name = element.localName;
  return {
    bold: outer.bold || name === 'strong' || name === 'b',
    italic: outer.italic || name === 'em' || name === 'i',
    underline: outer.underline || name === 'u',
  };
}

// Gathers the text under an element as tokens, runs of white space read as one space even
// where they meet across two elements.
class TokenCollector {
  readonly tokens: TextToken[] = [];
  private endsInSpace = true;

  collect(node: Node, style: InlineStyle): void {
    for (const child of Array.from(node.childNodes)) {
      if (child.nodeType === Node.TEXT_NODE) this.add((child as Text).data, style);
      else if (child.nodeType === Node.ELEMENT_NODE) {
        const element = child as Element;
        if (element.localName === 'br') this.add(' ', style);
        else this.collect(element, styleWithin(element, style));
      }
    }
  }

  private add(raw: string, style: InlineStyle): void {
    let text = raw.replace(/\s+/gu, ' ');
    if (this.endsInSpace && text.startsWith(' ')) text = text.slice(1);
    if (text === '') return;
    this.endsInSpace = text.endsWith(' ');
    this.tokens.push({
      text,
      role: roleOf(style),
      size: BODY_SIZE,
      colour: palette.ink,
      ...(style.underline && { underline: true }),
    });
  }
}

const PLAIN: InlineStyle = { bold: false, italic: false, underline: false };

function tokensOf(element: Element): TextToken[] | null {
  const collector = new TokenCollector();
  collector.collect(element, styleWithin(element, PLAIN));
  const hasText = collector.tokens.some((token) => token.text.trim() !== '');
  return hasText ? collector.tokens : null;
}

function kindOf(element: Element): BlockKind {
  const name = element.localName;
  if (name === 'h2' || name === 'h3') return 'heading';
  return name === 'blockquote' ? 'quote' : 'paragraph';
}

function listItems(list: Element): ContentBlock[] {
  const ordered = list.localName === 'ol';
  const items: ContentBlock[] = [];
  for (const child of Array.from(list.children)) {
    const tokens = tokensOf(child);
    if (tokens === null) continue;
    items.push({ kind: 'item', tokens, bullet: ordered ? `${items.length + 1}.` : '\u2022' });
  }
  return items;
}

/**
 * The printed blocks of document markup, in order: each top-level element one block, each
 * item of a top-level list one block. Text standing loose at the top level and elements
 * without any text are left out.
 */
export function markupBlocks(markup: string): ContentBlock[] {
  const parsed = new DOMParser().parseFromString(`<body>${markup}</body>`, 'text/html');
  return Array.from(parsed.body.children).flatMap((element): ContentBlock[] => {
    if (element.localName === 'ul' || element.localName === 'ol') return listItems(element);
    const tokens = tokensOf(element);
    return tokens === null ? [] : [{ kind: kindOf(element), tokens }];
  });
}
