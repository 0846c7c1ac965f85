import type { AssessmentIssue } from '../assessment/assessment-result';

// Punctuation and spacing at either end of a quote are where centres differ most ("people is,"
// against "people is"), so they are dropped before two corrections are compared.
const EDGE_PUNCTUATION = /^[\s\p{P}\p{S}]+|[\s\p{P}\p{S}]+$/gu;
const INNER_SPACE = /\s+/g;
const CURLY_APOSTROPHES = /[\u2018\u2019\u02bc]/g;

/** A quote or suggestion as corrections are compared: lower case, one space, bare ends. */
export function comparableText(text: string): string {
  return text
    .normalize('NFC')
    .replace(CURLY_APOSTROPHES, "'")
    .toLocaleLowerCase('en')
    .replace(INNER_SPACE, ' ')
    .replace(EDGE_PUNCTUATION, '');
}

/**
 * The key of the pattern an issue belongs to: the same quote corrected the same way, wherever
 * it stands. Different corrections of one quote get different keys. Null for an issue without a
 * quote, which names no slip that could repeat.
 */
export function patternKey(issue: Pick<AssessmentIssue, 'quote' | 'suggestion'>): string | null {
  const quote = comparableText(issue.quote);
  if (quote === '') return null;
  return `${quote}\u2192${comparableText(issue.suggestion)}`;
}
