import { PLAIN_TEXT_BLOCKS } from '../documents/plain-text-builder';
import type { AssessmentIssue } from './assessment-result';
import { firstWholeWordOccurrence, wholeWordOccurrences } from './whole-words';

/** One text node of a walked element and where its text stands in the plain text. */
export interface Segment {
  readonly node: Text;
  readonly start: number;
  readonly end: number;
}

export interface WalkedText {
  readonly text: string;
  readonly segments: readonly Segment[];
}

const HTML_NAMESPACE = 'http://www.w3.org/1999/xhtml';
const PARAGRAPH_BREAK = '\n\n';
const LINE_BREAK = '\n';
const NOT_WHITESPACE = /\S/;

function elementNamed(node: Node, test: (name: string) => boolean): boolean {
  if (node.nodeType !== Node.ELEMENT_NODE) return false;
  const element = node as Element;
  return element.namespaceURI === HTML_NAMESPACE && test(element.localName);
}

const isBlock = (node: Node) => elementNamed(node, (name) => PLAIN_TEXT_BLOCKS.has(name));
const isLineBreak = (node: Node) => elementNamed(node, (name) => name === 'br');

/**
 * Builds the same plain text as the library's own reader (blank lines between blocks, a line
 * feed for a line break, no-break spaces read as spaces, layout whitespace between blocks
 * skipped) and notes for every text node that contributes where its text begins. No-break
 * spaces are replaced one for one, so an offset into a node's text is an offset into the plain
 * text. The text is not trimmed, so offsets stay true to the node positions.
 */
class SegmentWalk {
  private readonly parts: string[] = [];
  private length = 0;
  private pending = '';
  readonly segments: Segment[] = [];

  text(node: Text, insideBlock: boolean): void {
    const data = node.data;
    if (data === '') return;
    if (!insideBlock && !NOT_WHITESPACE.test(data)) return;
    if (this.pending !== '' && this.length > 0) this.append(this.pending);
    this.pending = '';
    this.segments.push({ node, start: this.length, end: this.length + data.length });
    this.append(data.includes('\u00a0') ? data.replaceAll('\u00a0', ' ') : data);
  }

  lineBreak(): void {
    if (this.length > 0 && this.pending === '') this.pending = LINE_BREAK;
  }

  blockEdge(): void {
    if (this.length > 0) this.pending = PARAGRAPH_BREAK;
  }

  finish(): WalkedText {
    return { text: this.parts.join(''), segments: this.segments };
  }

  private append(text: string): void {
    this.parts.push(text);
    this.length += text.length;
  }
}

/**
 * The plain text of an element's children with the text node behind every stretch of it. The
 * walk goes without recursion, so deeply nested markup cannot exhaust the stack.
 */
export function plainTextWithSegments(element: Element): WalkedText {
  const walk = new SegmentWalk();
  let blockDepth = 0;
  let node: Node | null = element.firstChild;
  while (node) {
    if (node.nodeType === Node.TEXT_NODE) walk.text(node as Text, blockDepth > 0);
    else if (node.nodeType === Node.ELEMENT_NODE) {
      if (isLineBreak(node)) walk.lineBreak();
      else if (isBlock(node)) {
        walk.blockEdge();
        blockDepth += 1;
      }
      if (node.firstChild) {
        node = node.firstChild;
        continue;
      }
      if (isBlock(node)) {
        walk.blockEdge();
        blockDepth -= 1;
      }
    }
    // Climb until a next sibling is found, closing every block that is left on the way.
    while (node && node !== element && !node.nextSibling) {
      node = node.parentNode;
      if (node && node !== element && isBlock(node)) {
        walk.blockEdge();
        blockDepth -= 1;
      }
    }
    node = node && node !== element ? node.nextSibling : null;
  }
  return walk.finish();
}

// Curly quotation marks become straight ones, one character for one, so positions agree.
function straightQuotes(text: string): string {
  return text.replace(/[\u2018\u2019]/g, "'").replace(/[\u201c\u201d]/g, '"');
}

/**
 * Where the quote stands in the text as whole words: of all its occurrences (overlapping ones
 * included) that neither start nor end inside a longer word, the one nearest to `hint`, the
 * earlier one on a tie; failing that, the first such occurrence once curly quotation marks are
 * read as straight ones in both; −1 when there is none or the quote is empty. A quote found
 * only inside longer words is not there: changing it would change letters of another word.
 */
export function findQuote(text: string, quote: string, hint = 0): number {
  let best = -1;
  let bestDistance = Infinity;
  for (const at of wholeWordOccurrences(text, quote)) {
    const distance = Math.abs(at - hint);
    if (distance < bestDistance) {
      best = at;
      bestDistance = distance;
    } else if (at > hint) break;
  }
  if (best !== -1) return best;
  return firstWholeWordOccurrence(straightQuotes(text), straightQuotes(quote));
}

/** Where the quote first stood in the assessed text as whole words, the hint for finding it. */
export function assessedHint(assessedText: string, quote: string): number {
  return Math.max(0, firstWholeWordOccurrence(assessedText, quote));
}

/**
 * The range of the live nodes behind the plain-text stretch from `a` to `b`, or null when either
 * end falls outside every node's text, as it does inside a separator between paragraphs.
 */
export function rangeFromOffsets(segments: readonly Segment[], a: number, b: number): Range | null {
  let first: Segment | null = null;
  let last: Segment | null = null;
  for (const segment of segments) {
    if (first === null && segment.start <= a && a < segment.end) first = segment;
    if (segment.start < b && b <= segment.end) {
      last = segment;
      break;
    }
  }
  if (first === null || last === null) return null;
  const range = first.node.ownerDocument.createRange();
  range.setStart(first.node, a - first.start);
  range.setEnd(last.node, b - last.start);
  return range;
}

/**
 * Where the issue's quote lies in the element now. The quote's place in the text that was
 * assessed is the hint, so of several occurrences the one the assessment meant is chosen.
 */
export function locateIssue(
  element: Element,
  issue: Pick<AssessmentIssue, 'quote'>,
  assessedText: string,
): Range | null {
  const { text, segments } = plainTextWithSegments(element);
  return locateIn(text, segments, issue.quote, assessedText);
}

/** `locateIssue` over a text already walked, for callers that locate many quotes at once. */
export function locateIn(
  text: string,
  segments: readonly Segment[],
  quote: string,
  assessedText: string,
): Range | null {
  const position = findQuote(text, quote, assessedHint(assessedText, quote));
  if (position === -1) return null;
  return rangeFromOffsets(segments, position, position + quote.length);
}
