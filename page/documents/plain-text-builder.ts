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
  // The pieces are joined once at the end: appending thousands of small pieces one by one to a
  // string costs far more in the web view's engine than one join.
  private readonly pieces: string[] = [];
  private pending = '';

  /** A text node; `insideBlock` tells whether any of its ancestors is a block element. */
  text(data: string, insideBlock: boolean): void {
    if (data === '') return;
    // Whitespace between blocks is the markup's own layout, not the writer's. A no-break space
    // counts as whitespace here as it does once it has become a space.
    if (!insideBlock && !NOT_WHITESPACE.test(data)) return;
    if (this.pending !== '' && this.pieces.length > 0) this.pieces.push(this.pending);
    this.pending = '';
    this.pieces.push(data);
  }

  lineBreak(): void {
    if (this.pieces.length > 0 && this.pending === '') this.pending = LINE_BREAK;
  }

  /** The start or the end of a block element. */
  blockEdge(): void {
    if (this.pieces.length > 0) this.pending = PARAGRAPH_BREAK;
  }

  /**
   * The text, with no-break spaces as ordinary spaces. They are replaced once here rather than
   * in every piece; trimming treats both alike, so the order of the two steps does not matter.
   */
  finish(): string {
    const text = this.pieces.join('').trim();
    return text.includes('\u00a0') ? text.replaceAll('\u00a0', ' ') : text;
  }
}
