/**
 * The writing timer as the palette reaches it. The timer module installs its operations with
 * `installTimerHooks`; until then the timer never runs.
 */
export interface TimerHooks {
  isTimerRunning(): boolean;
  startTimer(): void;
  pauseTimer(): void;
}

export const timerHooks: TimerHooks = {
  isTimerRunning: () => false,
  startTimer() {},
  pauseTimer() {},
};

export function installTimerHooks(hooks: Partial<TimerHooks>): void {
  Object.assign(timerHooks, hooks);
}
