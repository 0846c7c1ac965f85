import type { AssessmentIssue } from './assessment-result';

/** A correction to show in a draft once the editor has opened it. */
export interface RevealRequest {
  readonly docId: string;
  readonly issue: Pick<AssessmentIssue, 'quote' | 'suggestion'>;
  /** The text the correction was made on, which tells which occurrence of the quote it is. */
  readonly assessedText: string;
}

let waiting: RevealRequest | null = null;

/** Asks the editor that opens the document next to bring the correction's passage into view. */
export function requestReveal(request: RevealRequest): void {
  waiting = request;
}

/**
 * The request for the document being opened, handed out once. A request for another document
 * is dropped: the writer went somewhere else in between.
 */
export function takeReveal(docId: string): RevealRequest | null {
  const request = waiting;
  waiting = null;
  return request?.docId === docId ? request : null;
}
