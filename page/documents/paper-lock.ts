import { messages } from '../i18n/current';
import type { LibraryDocument } from './document-record';
import { showToast } from '../ui/toast-store';
import { getDocument } from './library-operations';
import { isPaperOver } from './paper-time';

/**
 * Whether a document is a task of a paper that has ended: it is kept as it was handed in, and
 * changes to its text are refused. The writer is told how to revise it: with a duplicate, which
 * is a draft of its own.
 */
export function refusedAsLocked(docId: string, now: number = Date.now()): boolean {
  const paper = getDocument(docId)?.paper;
  if (!paper || !isPaperOver(paper, now)) return false;
  showToast(messages().paper.bar.lockedApply);
  return true;
}

/**
 * Whether exam conditions hold for a document now: it is a task of a paper written under them
 * that has not ended yet. Help the exam does not give, assessment included, waits until then.
 */
export function underExamConditions(
  document: Pick<LibraryDocument, 'paper'> | undefined,
  now: number = Date.now(),
): boolean {
  const paper = document?.paper;
  return !!paper && paper.conditions && !isPaperOver(paper, now);
}
