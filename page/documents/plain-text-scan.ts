import { scanReference } from './character-references';
import { scanTag, tagCode, tagEnd } from './markup-tags';
import { PLAIN_TEXT_BLOCKS, PlainTextBuilder } from './plain-text-builder';

// Inline elements whose only effect on plain text is that their children are read. The
// formatting ones take part in the parser's repair of misnested tags, which the reader never
// has to repeat because it hands every misnesting to the full parser.
const INLINE = new Set([
  'a',
  'b',
  'big',
  'code',
  'em',
  'font',
  'i',
  's',
  'small',
  'strike',
  'strong',
  'tt',
  'u',
  'span',
  'sub',
  'sup',
  'mark',
  'abbr',
  'cite',
  'dfn',
  'var',
  'samp',
  'kbd',
  'time',
  'data',
  'bdi',
  'bdo',
  'ins',
  'del',
  'q',
]);

const HEADINGS = new Set(['h1', 'h2', 'h3'].map(tagCode));
const P = tagCode('p');
const A = tagCode('a');
const LI = tagCode('li');
const DIV = tagCode('div');

const SLASH = 47;

function isAsciiLetter(code: number): boolean {
  return (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
}

// What a tag does to plain text, looked up once per tag.
const BLOCK = 1;
const INLINE_ELEMENT = 2;
const LINE_BREAK = 3;
const TAG_KINDS = new Map<number, number>([
  ...[...PLAIN_TEXT_BLOCKS].map((name): [number, number] => [tagCode(name), BLOCK]),
  ...[...INLINE].map((name): [number, number] => [tagCode(name), INLINE_ELEMENT]),
  [tagCode('br'), LINE_BREAK],
]);

/**
 * The open elements while reading. Markup stays on the fast path only while the HTML parser
 * would build exactly the tree the tags spell out; each check that fails names a repair the
 * parser makes (closing a paragraph or list item, adopting a misnested link) and sends the
 * markup to the full parser instead.
 */
class OpenElements {
  // The open elements by the codes of their names.
  private readonly names: number[] = [];
  private blocks = 0;
  private paragraphs = 0;
  private links = 0;

  get insideBlock(): boolean {
    return this.blocks > 0;
  }

  /** Opens an element; false when the parser would first close or repair something. */
  open(name: number, isBlock: boolean): boolean {
    if (isBlock) {
      if (this.paragraphs > 0 || this.closesListItem(name) || this.closesHeading(name))
        return false;
      this.blocks += 1;
      if (name === P) this.paragraphs += 1;
    } else if (name === A) {
      if (this.links > 0) return false;
      this.links += 1;
    }
    this.names.push(name);
    return true;
  }

  /** Closes the current element; false when the end tag does not name it. */
  close(name: number, isBlock: boolean): boolean {
    if (this.names[this.names.length - 1] !== name) return false;
    this.names.pop();
    if (isBlock) this.blocks -= 1;
    if (name === P) this.paragraphs -= 1;
    if (name === A) this.links -= 1;
    return true;
  }

  // A new list item closes an open one, unless a list or another block lies in between.
  private closesListItem(name: number): boolean {
    if (name !== LI) return false;
    for (let index = this.names.length - 1; index >= 0; index -= 1) {
      const open = this.names[index];
      if (open === LI) return true;
      if (TAG_KINDS.get(open) === BLOCK && open !== DIV && open !== P) return false;
    }
    return false;
  }

  // A heading directly inside another heading closes it.
  private closesHeading(name: number): boolean {
    return HEADINGS.has(name) && HEADINGS.has(this.names[this.names.length - 1] ?? 0);
  }
}

/** Applies one tag to the open elements and the text; false when the full parser must decide. */
function applyTag(name: number, isEnd: boolean, open: OpenElements, builder: PlainTextBuilder) {
  const kind = TAG_KINDS.get(name);
  if (kind === undefined) return false;
  if (kind === LINE_BREAK) {
    if (isEnd) return false;
    builder.lineBreak();
    return true;
  }
  const isBlock = kind === BLOCK;
  if (isEnd ? !open.close(name, isBlock) : !open.open(name, isBlock)) return false;
  if (isBlock) builder.blockEdge();
  return true;
}

/**
 * The plain text of markup, read in one pass over the string without building a document.
 * It covers the markup the editor and the sanitizer write and everything well nested like it;
 * for anything else (comments, unknown elements, misnested tags, rare character references) it
 * answers null, and the caller reads the markup with the full HTML parser.
 */
export function scanPlainText(markup: string): string | null {
  // The HTML parser reads every line ending as a line feed and drops NUL characters in text.
  const source = markup.includes('\r') ? markup.replace(/\r\n?/g, '\n') : markup;
  if (source.includes('\0')) return null;
  const builder = new PlainTextBuilder();
  const open = new OpenElements();
  const length = source.length;
  let text = '';
  let position = 0;
  let nextAmp = source.indexOf('&');
  while (position < length) {
    let less = source.indexOf('<', position);
    if (less === -1) less = length;
    while (nextAmp !== -1 && nextAmp < less) {
      const reference = scanReference(source, nextAmp);
      if (!reference) return null;
      text += source.slice(position, nextAmp) + reference.text;
      position = reference.end;
      nextAmp = source.indexOf('&', position);
    }
    text += source.slice(position, less);
    position = less;
    if (less === length) break;
    const next = source.charCodeAt(less + 1);
    const isEnd = next === SLASH;
    const nameStart = isEnd ? less + 2 : less + 1;
    if (!isAsciiLetter(source.charCodeAt(nameStart))) {
      // "<" before anything but a letter is text, except the openings of comments,
      // declarations and odd end tags, which are left to the full parser.
      if (isEnd || next === 33 || next === 63) return null;
      text += '<';
      position = less + 1;
      continue;
    }
    const name = scanTag(source, nameStart);
    if (name === -1) return null;
    builder.text(text, open.insideBlock);
    text = '';
    if (!applyTag(name, isEnd, open, builder)) return null;
    position = tagEnd;
    if (nextAmp !== -1 && nextAmp < position) nextAmp = source.indexOf('&', position);
  }
  builder.text(text, open.insideBlock);
  return builder.finish();
}
