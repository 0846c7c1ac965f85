import { getDocument, updateDocument } from '../documents/library-operations';
import { installTimerHooks } from '../shell/timer-hooks';
import { timerClock } from './timer-clock';
import { timerState, type TimerState } from './timer-state';

/** The two alerts: five minutes left, and the time is up. */
export type TimerAlert = 'five' | 'end';

export const TICK_MS = 1000;
/** Time spent is written into the document about this often while the clock runs. */
export const STORE_EVERY_SECONDS = 15;
const WARNING_SECONDS = 300;
/** Shorter limits get no five-minute alert: it would come at or near the start. */
const SHORTEST_WARNED_LIMIT = 10;

let interval: ReturnType<typeof setInterval> | undefined;
let lastTick = 0;
let unstoredSeconds = 0;
let alert: ((kind: TimerAlert) => void) | null = null;
let attached = false;

function patch(changes: Partial<TimerState>): void {
  timerState.set((state) => ({ ...state, ...changes }));
}

function stopInterval(): void {
  if (interval !== undefined) clearInterval(interval);
  interval = undefined;
}

/** Writes the time spent, to the nearest second, into the attached document. */
function storeTime(): void {
  unstoredSeconds = 0;
  const { docId, spent } = timerState.get();
  const document = attached && docId !== null ? getDocument(docId) : undefined;
  const timeSpent = Math.round(spent);
  if (!document || document.timeSpent === timeSpent) return;
  updateDocument(document.id, { timeSpent }, false);
}

// The alerts that become due at `spent`, each given once.
function dueAlerts(state: TimerState, spent: number): { warned: boolean; ended: boolean } {
  const remaining = state.limit * 60 - spent;
  let { warned, ended } = state;
  if (state.limit <= 0) return { warned, ended };
  if (
    !warned &&
    state.limit >= SHORTEST_WARNED_LIMIT &&
    remaining > 0 &&
    remaining <= WARNING_SECONDS
  ) {
    warned = true;
    alert?.('five');
  }
  if (!ended && remaining <= 0) {
    ended = true;
    alert?.('end');
  }
  return { warned, ended };
}

/**
 * Adds the time since the last tick, measured on the monotonic clock, so a late or throttled
 * interval still counts the real time; gives the alerts that became due; and stores the time
 * every fifteen seconds. The clock runs on past the end, in overtime.
 */
function tick(): void {
  const now = timerClock.now();
  const elapsed = (now - lastTick) / 1000;
  lastTick = now;
  const state = timerState.get();
  if (!state.running) return;
  const spent = state.spent + elapsed;
  patch({ spent, ...dueAlerts(state, spent) });
  unstoredSeconds += elapsed;
  if (unstoredSeconds >= STORE_EVERY_SECONDS) storeTime();
}

/**
 * Attaches the timer to a document, stopped, with its limit and time spent; `onAlert` hears
 * "five" and "end". An alert that would already be late is not given: no five-minute alert
 * with five minutes or less left, no end alert once the time is up.
 */
export function attachTimer(docId: string, onAlert: (kind: TimerAlert) => void): void {
  detachTimer();
  const document = getDocument(docId);
  const limit = document?.timerMinutes ?? 0;
  const spent = document?.timeSpent ?? 0;
  attached = true;
  alert = onAlert;
  unstoredSeconds = 0;
  timerState.set({
    docId,
    limit,
    spent,
    running: false,
    warned: limit * 60 - spent <= WARNING_SECONDS,
    ended: limit > 0 && spent >= limit * 60,
  });
}

/** Starts the clock; nothing without an attached document or when it already runs. */
export function startTimer(): void {
  if (!attached || timerState.get().running) return;
  lastTick = timerClock.now();
  patch({ running: true });
  interval = setInterval(tick, TICK_MS);
}

/** Stops the clock, counting the last fraction of a second, and stores the time. */
export function pauseTimer(): void {
  // A paper's clock shows in the same place but is not this timer's to stop.
  if (!attached || !timerState.get().running) return;
  tick();
  stopInterval();
  patch({ running: false });
  storeTime();
}

/**
 * Brings the running clock up to this moment and answers the whole seconds spent, for the
 * caller to write into the document `docId` together with its own changes; from then on they
 * count as stored. Null when the timer is not attached to that document. The editor writes
 * them with its text, so a window closed or hidden while the clock runs keeps every second,
 * not only those stored every fifteen.
 */
export function takeTimeSpent(docId: string): number | null {
  if (!attached || timerState.get().docId !== docId) return null;
  if (timerState.get().running) tick();
  unstoredSeconds = 0;
  return Math.round(timerState.get().spent);
}

/**
 * Stops the clock and starts over from nothing, with the given limit in minutes or the current
 * one, and writes both into the attached document without counting as an edit. Nothing happens
 * while no document is attached.
 */
export function resetTimer(minutes?: number): void {
  if (!attached) return;
  stopInterval();
  const limit = minutes ?? timerState.get().limit;
  patch({ limit, spent: 0, running: false, warned: false, ended: false });
  unstoredSeconds = 0;
  const { docId } = timerState.get();
  if (attached && docId !== null && getDocument(docId)) {
    updateDocument(docId, { timeSpent: 0, timerMinutes: limit }, false);
  }
}

/** Stops counting for the document, storing what is not stored yet; the state keeps its values. */
export function detachTimer(): void {
  if (timerState.get().running) pauseTimer();
  else if (unstoredSeconds > 0) storeTime();
  stopInterval();
  alert = null;
  attached = false;
}

export function isTimerRunning(): boolean {
  return timerState.get().running;
}

// The command palette starts and pauses the timer through the shell's hooks.
installTimerHooks({ isTimerRunning, startTimer, pauseTimer });
