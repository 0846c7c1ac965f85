import { messages } from '../i18n/current';
import { showToast } from '../ui/toast-store';
import {
  assessmentHooks,
  lastFinishedAssessment,
  type FinishedAssessment,
} from './assessment-hooks';
import { overlays } from './overlays';
import { navigate } from './route';

/** The ready toast stays long enough to be noticed by someone looking at their text. */
export const READY_TOAST_MS = 9000;

/**
 * Whether the finished job needs the toast: not when the assessment dialog is open on the same
 * document with the job still in front, because the dialog then opens the report itself, and
 * not when the screen on view shows the result as it arrives.
 */
export function needsReadyToast(finished: FinishedAssessment): boolean {
  if (assessmentHooks.isFollowedOnScreen(finished.docId)) return false;
  const dialog = overlays.get().assess;
  const dialogShowsIt = dialog?.docId === finished.docId;
  return !dialogShowsIt || assessmentHooks.isJobInBackground(finished.docId);
}

function announce(finished: FinishedAssessment): void {
  const { assess } = messages();
  showToast(assess.ready, {
    ms: READY_TOAST_MS,
    action: {
      label: assess.readyAction,
      run: () => {
        assessmentHooks.clearFinishedJob(finished.docId);
        navigate({ screen: 'report', docId: finished.docId, assessmentId: finished.assessmentId });
      },
    },
  });
}

/** Shows the ready toast each time a job finishes; returns a function that stops watching. */
export function watchFinishedAssessments(): () => void {
  return lastFinishedAssessment.subscribe(() => {
    const finished = lastFinishedAssessment.get();
    if (finished && needsReadyToast(finished)) announce(finished);
  });
}
