import type { AssessmentIssue } from './assessment-result';
import { wholeWordOccurrences } from './whole-words';

/** A stretch of the essay, carrying the index of the issue it marks, or null when plain. */
export interface MarkedPiece {
  readonly text: string;
  readonly issue: number | null;
}

export type MarkedParagraph = readonly MarkedPiece[];
export type MarkedEssay = readonly MarkedParagraph[];

interface Span {
  readonly start: number;
  readonly end: number;
  readonly issue: number;
}

const PARAGRAPH_BREAK = /\n{2,}/;

function overlaps(spans: readonly Span[], start: number, end: number): boolean {
  return spans.some((span) => start < span.end && end > span.start);
}

// The first whole-word occurrence of the quote that no earlier issue has taken; -1 when there
// is none. Two issues quoting the same words thereby mark two different places, and a quote is
// never marked inside a longer word.
function freeOccurrence(text: string, quote: string, spans: readonly Span[]): number {
  for (const at of wholeWordOccurrences(text, quote)) {
    if (!overlaps(spans, at, at + quote.length)) return at;
  }
  return -1;
}

function placeSpans(text: string, issues: readonly AssessmentIssue[]): Span[] {
  const spans: Span[] = [];
  issues.forEach((issue, index) => {
    if (issue.quote === '') return;
    const at = freeOccurrence(text, issue.quote, spans);
    if (at !== -1) spans.push({ start: at, end: at + issue.quote.length, issue: index });
  });
  return spans.sort((a, b) => a.start - b.start);
}

/**
 * Where the marked essay places each issue it marks: the issue's index to the position of its
 * quote in the text. Issues that are not marked are missing.
 */
export function markedPositions(
  text: string,
  issues: readonly AssessmentIssue[],
): Map<number, number> {
  return new Map(placeSpans(text, issues).map((span) => [span.issue, span.start]));
}

function hasText(paragraph: MarkedParagraph): boolean {
  return paragraph.some((piece) => piece.text.trim() !== '');
}

/**
 * The assessed essay as paragraphs of pieces, with every issue whose quote can be found marked
 * once. A mark that crosses a blank line is split, so each paragraph keeps its own part.
 */
export function markEssay(text: string, issues: readonly AssessmentIssue[]): MarkedEssay {
  const paragraphs: MarkedPiece[][] = [[]];
  const addStretch = (stretch: string, issue: number | null): void => {
    stretch.split(PARAGRAPH_BREAK).forEach((part, index) => {
      if (index > 0) paragraphs.push([]);
      if (part !== '') paragraphs[paragraphs.length - 1].push({ text: part, issue });
    });
  };
  let at = 0;
  for (const span of placeSpans(text, issues)) {
    addStretch(text.slice(at, span.start), null);
    addStretch(text.slice(span.start, span.end), span.issue);
    at = span.end;
  }
  addStretch(text.slice(at), null);
  return paragraphs.filter(hasText);
}
