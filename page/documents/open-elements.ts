import { isAsciiLetter, isTextLess, scanTag, tagCode } from './markup-tags';
import { PLAIN_TEXT_BLOCKS } from './plain-text-builder';

// Inline elements whose only effect on plain text is that their children are read. The
// formatting ones take part in the parser's repair of misnested tags, which the fast readers
// never have to repeat because they hand every misnesting to the full parser.
const INLINE = [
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
];

const HEADINGS = new Set(['h1', 'h2', 'h3'].map(tagCode));
const P = tagCode('p');
const A = tagCode('a');
const LI = tagCode('li');
const DIV = tagCode('div');

// What a tag does to plain text, looked up once per tag.
const BLOCK = 1;
const INLINE_ELEMENT = 2;
const LINE_BREAK_ELEMENT = 3;
const TAG_KINDS = new Map<number, number>([
  ...[...PLAIN_TEXT_BLOCKS].map((name): [number, number] => [tagCode(name), BLOCK]),
  ...INLINE.map((name): [number, number] => [tagCode(name), INLINE_ELEMENT]),
  [tagCode('br'), LINE_BREAK_ELEMENT],
]);

/**
 * The open elements while reading. Markup stays on a fast reader's path only while the HTML
 * parser would build exactly the tree the tags spell out; each check that fails names a repair
 * the parser makes (closing a paragraph or list item, adopting a misnested link) and sends the
 * markup to the full parser instead.
 */
export class OpenElements {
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

// What a tag does to plain text, as `applyTag` answers it.
/** The full parser must decide: an unknown element, a misnesting, a repair. */
export const TAG_UNREAD = 0;
/** Nothing but ending the text node before it. */
export const TAG_INLINE = 1;
/** The start or the end of a block element: a paragraph break. */
export const TAG_BLOCK_EDGE = 2;
/** A line break. */
export const TAG_LINE_BREAK = 3;
/** Not a tag at all: the "<" is text. */
export const LESS_IS_TEXT = 4;

const SLASH = 47;

/** Applies the tag whose name has the code `name` to the open elements; answers its effect. */
export function applyTag(name: number, isEnd: boolean, open: OpenElements): number {
  const kind = TAG_KINDS.get(name);
  if (kind === undefined) return TAG_UNREAD;
  if (kind === LINE_BREAK_ELEMENT) return isEnd ? TAG_UNREAD : TAG_LINE_BREAK;
  const isBlock = kind === BLOCK;
  if (isEnd ? !open.close(name, isBlock) : !open.open(name, isBlock)) return TAG_UNREAD;
  return isBlock ? TAG_BLOCK_EDGE : TAG_INLINE;
}

/**
 * Reads what the "<" at `less` starts: a tag, which is applied to the open elements, or text.
 * Answers the effect; after a tag, the markup goes on at `tagEnd`.
 */
export function readTag(source: string, less: number, open: OpenElements): number {
  const next = source.charCodeAt(less + 1);
  const isEnd = next === SLASH;
  const nameStart = isEnd ? less + 2 : less + 1;
  if (!isAsciiLetter(source.charCodeAt(nameStart)))
    return isTextLess(next) ? LESS_IS_TEXT : TAG_UNREAD;
  const name = scanTag(source, nameStart);
  return name === -1 ? TAG_UNREAD : applyTag(name, isEnd, open);
}
