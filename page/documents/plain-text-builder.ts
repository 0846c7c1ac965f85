/** The elements that set their content apart as paragraphs in plain text. */
export const PLAIN_TEXT_BLOCKS: ReadonlySet<string> = new Set([
  'p',
  'h1',
  'h2',
  'h3',
  'blockquote',
  'li',
  'div',
  'ul',
  'ol',
]);

const PARAGRAPH_BREAK = '\n\n';
const LINE_BREAK = '\n';
const NOT_WHITESPACE = /\S/;

/**
 * Builds plain text from the text, line breaks and block edges of markup, met in document
 * order. At most one separator waits between pieces, so empty paragraphs add nothing and no
 * separator stands at either end. Both readers of markup feed this one builder, so they cannot
 * disagree about the rules.
 */
export class PlainTextBuilder {
  private output = '';
  private pending = '';

  /** A text node; `insideBlock` tells whether any of its ancestors is a block element. */
  text(data: string, insideBlock: boolean): void {
    const text = data.includes('\u00a0') ? data.replaceAll('\u00a0', ' ') : data;
    if (text === '') return;
    // Whitespace between blocks is the markup's own layout, not the writer's.
    if (!insideBlock && !NOT_WHITESPACE.test(text)) return;
    if (this.pending !== '' && this.output !== '') this.output += this.pending;
    this.pending = '';
    this.output += text;
  }

  lineBreak(): void {
    if (this.output !== '' && this.pending === '') this.pending = LINE_BREAK;
  }

  /** The start or the end of a block element. */
  blockEdge(): void {
    if (this.output !== '') this.pending = PARAGRAPH_BREAK;
  }

  finish(): string {
    return this.output.trim();
  }
}
