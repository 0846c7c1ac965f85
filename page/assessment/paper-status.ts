import type { LibraryDocument, StoredAssessment } from '../documents/document-record';
import { isJobActive, type AssessmentJob, type AssessmentJobs } from './assessment-jobs';
import { taskSending } from './paper-assessment';

/** Where one task of a paper stands with its assessment. */
export type PaperTaskStatus =
  | { readonly kind: 'assessing'; readonly job: AssessmentJob }
  | { readonly kind: 'failed'; readonly job: AssessmentJob }
  | { readonly kind: 'assessed'; readonly stored: StoredAssessment }
  | { readonly kind: 'short'; readonly minimum: number }
  | { readonly kind: 'waiting' };

/**
 * A task's standing: its request under way, a request that failed since the last result, its
 * newest result, or why it has none yet.
 */
export function paperTaskStatus(document: LibraryDocument, jobs: AssessmentJobs): PaperTaskStatus {
  const job: AssessmentJob | undefined = jobs[document.id];
  if (job?.phase === 'failed') return { kind: 'failed', job };
  if (isJobActive(job)) return { kind: 'assessing', job };
  const stored = document.assessments[0];
  if (stored) return { kind: 'assessed', stored };
  const { words, minimum } = taskSending(document);
  return words < minimum ? { kind: 'short', minimum } : { kind: 'waiting' };
}
