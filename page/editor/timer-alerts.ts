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
