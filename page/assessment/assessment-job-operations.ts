import { getDocument, updateDocument } from '../documents/library-operations';
import { libraryState } from '../documents/library-stores';
import { assessmentJobs, isJobFinished, jobOf, removeJob, updateJob } from './assessment-jobs';
import { createPendingRequest, type AssessmentChoice } from './pending-request';
import { isJobRunning, runAssessmentJob } from './run-assessment-job';

/**
 * Stores a new request on the document, without counting as an edit, and starts following it.
 * Nothing happens for a document that is not in the library.
 */
export function startAssessment(docId: string, choice: AssessmentChoice): void {
  const document = getDocument(docId);
  if (!document) return;
  const pending = createPendingRequest(document, choice, Date.now());
  updateDocument(docId, { pending }, false);
  assessmentJobs.set((jobs) => ({
    ...jobs,
    [docId]: {
      docId,
      mode: pending.mode,
      phase: 'submitting',
      startedAt: pending.startedAt,
      position: null,
      error: null,
      background: false,
    },
  }));
  void runAssessmentJob(docId);
}

/**
 * Follows again every request left pending by an earlier run, in the background: the writer did
 * not ask for it in this session, so it is announced when ready rather than opened.
 */
export function resumeAssessments(): void {
  for (const document of libraryState.get().documents) {
    const { pending } = document;
    if (!pending || isJobRunning(document.id)) continue;
    updateJob(document.id, {
      mode: pending.mode,
      phase: pending.id ? 'queued' : 'submitting',
      startedAt: pending.startedAt,
      position: null,
      error: null,
      background: true,
    });
    void runAssessmentJob(document.id);
  }
}

/** Forgets a job that has ended; a job still in progress stays. */
export function clearFinishedJob(docId: string): void {
  if (isJobFinished(jobOf(docId))) removeJob(docId);
}

/** Lets the job go on without the dialog; its end is then announced with a toast. */
export function sendJobToBackground(docId: string): void {
  if (jobOf(docId)) updateJob(docId, { background: true });
}

export function isJobInBackground(docId: string): boolean {
  return jobOf(docId)?.background === true;
}
