import type { TimerState } from './timer-state';

export interface TimerDisplay {
  /** Minutes and seconds, such as "40:00", "01:35" or, in overtime, "+01:10". */
  readonly text: string;
  readonly overtime: boolean;
}

function twoDigits(value: number): string {
  return String(value).padStart(2, '0');
}

/**
 * What the timer shows: the time left while there is a limit (counting down, and on past zero
 * with a "+"), otherwise the time spent. Fractions of a second are dropped.
 */
export function timerDisplay(state: Pick<TimerState, 'limit' | 'spent'>): TimerDisplay {
  const value = state.limit > 0 ? state.limit * 60 - state.spent : state.spent;
  const overtime = state.limit > 0 && value < 0;
  const seconds = Math.floor(Math.abs(value));
  const text = `${twoDigits(Math.floor(seconds / 60))}:${twoDigits(seconds % 60)}`;
  return { text: overtime ? `+${text}` : text, overtime };
}

/** How full the pill's dial is: the share of the limit spent, at most all; empty without one. */
export function timerDialFraction(state: Pick<TimerState, 'limit' | 'spent'>): number {
  return state.limit > 0 ? Math.min(1, state.spent / (state.limit * 60)) : 0;
}
