import { currentI18n } from '../i18n/current';
import { setOverlays, overlays } from '../shell/overlays';
import { showToast } from '../ui/toast-store';
import { assessmentJobs, type AssessmentJob, type AssessmentJobs } from './assessment-jobs';
import { errorMessage } from './error-message';

/** A failure stays as long as the ready toast, so a writer looking at the text still sees it. */
export const FAILED_TOAST_MS = 9000;

function newlyFailed(before: AssessmentJobs, now: AssessmentJobs): AssessmentJob[] {
  return Object.values(now).filter(
    (job) => job.phase === 'failed' && before[job.docId]?.phase !== 'failed',
  );
}

function announce(job: AssessmentJob): void {
  const i18n = currentI18n();
  const { m } = i18n;
  showToast(`${m.assess.failedTitle}. ${errorMessage(i18n, job.error)}`, {
    tone: 'error',
    ms: FAILED_TOAST_MS,
    action: { label: m.common.open, run: () => setOverlays({ assess: { docId: job.docId } }) },
  });
}

/**
 * Tells the writer when a job fails out of sight: the assessment dialog shows a failure of its
 * own document, but a job that runs while the writer keeps writing would otherwise end silently.
 * The toast's action opens the dialog, which offers to try again.
 */
export function watchFailedJobs(): () => void {
  let before = assessmentJobs.get();
  return assessmentJobs.subscribe(() => {
    const now = assessmentJobs.get();
    const shownInDialog = overlays.get().assess?.docId;
    for (const job of newlyFailed(before, now)) {
      if (job.docId !== shownInDialog) announce(job);
    }
    before = now;
  });
}
