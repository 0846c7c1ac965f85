import { createStore } from '../foundation/store';
import type { AssessmentMode } from './assessment-result';
import type { CentreError } from './centre-error';

export type JobPhase = 'submitting' | 'queued' | 'running' | 'waiting' | 'done' | 'failed';

/**
 * What the page knows about one document's assessment in flight. It lives only in memory: after
 * a restart the jobs are rebuilt from the pending requests stored on the documents.
 */
export interface AssessmentJob {
  readonly docId: string;
  readonly mode: AssessmentMode;
  readonly phase: JobPhase;
  /** The pending request's start, in milliseconds since the epoch. */
  readonly startedAt: number;
  /** The queue position the centre reported, or null. */
  readonly position: number | null;
  /** Why the job is waiting or why it failed; null otherwise. */
  readonly error: CentreError | null;
  /** The stored assessment's id once the job is done. */
  readonly assessmentId?: string;
  /** True when the writer sent the job away from the dialog, or it was resumed after a restart. */
  readonly background: boolean;
}

export type AssessmentJobs = Readonly<Record<string, AssessmentJob>>;

/** Every document's assessment job, by document id. */
export const assessmentJobs = createStore<AssessmentJobs>({});

/** A job that has ended, one way or the other, and runs no more. */
export function isJobFinished(job: AssessmentJob | undefined): boolean {
  return job?.phase === 'done' || job?.phase === 'failed';
}

/** A job the centre is still working on or that is about to reach it. */
export function isJobActive(job: AssessmentJob | undefined): job is AssessmentJob {
  return job !== undefined && !isJobFinished(job);
}

export function jobOf(docId: string): AssessmentJob | undefined {
  return assessmentJobs.get()[docId];
}

/**
 * Merges the changes into the document's job, making the job first when the document has none:
 * a full assessment that is about to be submitted and started now.
 */
export function updateJob(docId: string, changes: Partial<Omit<AssessmentJob, 'docId'>>): void {
  assessmentJobs.set((jobs) => {
    const current: AssessmentJob = jobs[docId] ?? {
      docId,
      mode: 'full',
      phase: 'submitting',
      startedAt: Date.now(),
      position: null,
      error: null,
      background: false,
    };
    return { ...jobs, [docId]: { ...current, ...changes, docId } };
  });
}

export function removeJob(docId: string): void {
  assessmentJobs.set((jobs) => {
    if (!(docId in jobs)) return jobs;
    const { [docId]: _removed, ...rest } = jobs;
    return rest;
  });
}
