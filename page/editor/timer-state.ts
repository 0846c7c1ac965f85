import { createStore } from '../foundation/store';

/** The page's one writing timer, attached to the document open in the editor. */
export interface TimerState {
  /** The attached document; after detaching, the last one. */
  readonly docId: string | null;
  /** The time limit in minutes; 0 means none, and the clock counts up. */
  readonly limit: number;
  /** Seconds spent, with fractions. */
  readonly spent: number;
  readonly running: boolean;
  /** The five-minute alert was given, or is not due. */
  readonly warned: boolean;
  /** The end alert was given, or is not due. */
  readonly ended: boolean;
}

export const stoppedTimer: TimerState = {
  docId: null,
  limit: 0,
  spent: 0,
  running: false,
  warned: false,
  ended: false,
};

export const timerState = createStore<TimerState>(stoppedTimer);
