import { messages } from '../i18n/current';
import { showToast } from '../ui/toast-store';
import type { TimerAlert } from './timer';

/** How long a timer alert stays on screen. */
export const TIMER_ALERT_MS = 6000;

/** Shows the timer's alert as a toast: time to conclude, or time is up. */
export function showTimerAlert(kind: TimerAlert): void {
  const { timer } = messages().editor;
  showToast(kind === 'five' ? timer.fiveLeft : timer.timeUp, { ms: TIMER_ALERT_MS });
}

/**
 * Shows a paper clock's alert: the same five-minute alert, and at the end that the text is now
 * locked and can be assessed, every task of it for a paper of several.
 */
export function showPaperAlert(kind: TimerAlert, fullPaper: boolean): void {
  const m = messages();
  const end = fullPaper ? m.paper.bar.timeUpToast : m.paper.bar.timeUpTaskToast;
  showToast(kind === 'five' ? m.editor.timer.fiveLeft : end, { ms: TIMER_ALERT_MS });
}
