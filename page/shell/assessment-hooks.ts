import { createStore } from '../foundation/store';

/** The most recently finished assessment job. */
export interface FinishedAssessment {
  readonly docId: string;
  readonly assessmentId: string;
  readonly at: number;
}

/**
 * The assessment jobs as the shell uses them. The jobs module sets `lastFinishedAssessment` when a
 * job finishes and installs its operations with `installAssessmentHooks`; until then nothing is
 * pending and nothing finishes, so the interim operations have nothing to do.
 */
export interface AssessmentHooks {
  /** Continues the assessments still pending from an earlier run. */
  resumeAssessments(): void;
  /** Forgets the finished job of a document. */
  clearFinishedJob(docId: string): void;
  /** Whether the document's job was sent away from the assessment dialog. */
  isJobInBackground(docId: string): boolean;
  /** Whether the screen on view follows the document's result itself, as a paper's report does. */
  isFollowedOnScreen(docId: string): boolean;
}

export const lastFinishedAssessment = createStore<FinishedAssessment | null>(null);

export const assessmentHooks: AssessmentHooks = {
  resumeAssessments() {},
  clearFinishedJob() {},
  isJobInBackground: () => false,
  isFollowedOnScreen: () => false,
};

export function installAssessmentHooks(hooks: Partial<AssessmentHooks>): void {
  Object.assign(assessmentHooks, hooks);
}
