import type { PaperRecord } from '../documents/document-record';
import { getDocument, updateDocument } from '../documents/library-operations';
import { endPaper } from '../documents/paper-operations';
import { isPaperOver, paperEndedAt, paperSecondsUsed } from '../documents/paper-time';
import { dispatchFlush } from '../shell/flush-event';
import { detachTimer, STORE_EVERY_SECONDS, TICK_MS, type TimerAlert } from './timer';
import { timerState } from './timer-state';

/** The five-minute alert is given for papers of at least this many minutes. */
const SHORTEST_WARNED_PAPER = 10;
const WARNING_SECONDS = 300;

/**
 * The clock a paper is timed by: the wall clock, because a paper's time runs on whether the app
 * is open or not. Tests put a clock of their own in its place.
 */
export const paperClockTime = {
  now: (): number => Date.now(),
};

let interval: ReturnType<typeof setInterval> | undefined;
let attachedDoc: string | null = null;
let alert: ((kind: TimerAlert) => void) | null = null;
let lastWall = 0;
// Seconds written on the open task and not yet stored in it.
let unstoredSeconds = 0;

function stopInterval(): void {
  if (interval !== undefined) clearInterval(interval);
  interval = undefined;
}

// Each task keeps the time it was open while the paper ran, as an ordinary draft keeps its
// writing time; whole seconds are stored and the fraction waits for the next store.
function storeTaskTime(final: boolean): void {
  const document = attachedDoc === null ? undefined : getDocument(attachedDoc);
  const seconds = final ? Math.round(unstoredSeconds) : Math.floor(unstoredSeconds);
  unstoredSeconds = final ? 0 : unstoredSeconds - seconds;
  if (!document || seconds <= 0) return;
  updateDocument(document.id, { timeSpent: document.timeSpent + seconds }, false);
}

function showState(docId: string, paper: PaperRecord, now: number, running: boolean): void {
  const spent = paperSecondsUsed(paper, now);
  timerState.set((state) => ({
    docId,
    limit: paper.minutes,
    spent,
    running,
    warned: state.docId === docId ? state.warned : paper.minutes * 60 - spent <= WARNING_SECONDS,
    ended: !running,
  }));
}

// The paper is over: the writer finished it, or its time ran out. Text still waiting in the
// editor is written first, then every task is locked.
function stopAtEnd(docId: string, paper: PaperRecord, now: number): void {
  const timeRanOut = paper.endedAt === null;
  stopInterval();
  storeTaskTime(true);
  if (timeRanOut) {
    dispatchFlush();
    endPaper(paper.id, paperEndedAt(paper, now) ?? now);
  }
  showState(docId, paper, now, false);
  if (timeRanOut) alert?.('end');
}

function tick(): void {
  const docId = attachedDoc;
  const paper = docId === null ? undefined : getDocument(docId)?.paper;
  if (docId === null || !paper) return;
  const now = paperClockTime.now();
  unstoredSeconds += Math.max(0, now - lastWall) / 1000;
  lastWall = now;
  if (isPaperOver(paper, now)) {
    stopAtEnd(docId, paper, now);
    return;
  }
  const remaining = paper.minutes * 60 - paperSecondsUsed(paper, now);
  const state = timerState.get();
  if (
    !state.warned &&
    paper.minutes >= SHORTEST_WARNED_PAPER &&
    remaining > 0 &&
    remaining <= WARNING_SECONDS
  ) {
    timerState.set({ ...state, warned: true });
    alert?.('five');
  }
  showState(docId, paper, now, true);
  if (unstoredSeconds >= STORE_EVERY_SECONDS) storeTaskTime(false);
}

/**
 * Attaches the page's clock to a task of a paper in place of the writing timer. It shows the
 * time the paper really has left, whenever and however often the writer left it; it cannot be
 * paused, gives the five-minute alert once for the whole paper, and at the end writes what is
 * in the editor and locks every task. A paper whose time ran out while it was closed is locked
 * at once, without an alert.
 */
export function attachPaperClock(docId: string, onAlert: (kind: TimerAlert) => void): void {
  detachPaperClock();
  detachTimer();
  const paper = getDocument(docId)?.paper;
  if (!paper) return;
  attachedDoc = docId;
  alert = onAlert;
  unstoredSeconds = 0;
  const now = paperClockTime.now();
  lastWall = now;
  const over = isPaperOver(paper, now);
  if (over && paper.endedAt === null) endPaper(paper.id, paperEndedAt(paper, now) ?? now);
  const spent = paperSecondsUsed(paper, now);
  timerState.set({
    docId,
    limit: paper.minutes,
    spent,
    running: !over,
    warned: paper.minutes * 60 - spent <= WARNING_SECONDS,
    ended: over,
  });
  if (!over) interval = setInterval(tick, TICK_MS);
}

/** Stops following the paper, storing the open task's time; the paper's own clock runs on. */
export function detachPaperClock(): void {
  if (attachedDoc === null) return;
  if (interval !== undefined)
    unstoredSeconds += Math.max(0, paperClockTime.now() - lastWall) / 1000;
  stopInterval();
  storeTaskTime(true);
  alert = null;
  attachedDoc = null;
}

/**
 * Ends the paper now, at the writer's wish: what is in the editor is written and every task is
 * locked. The clock stops without the end alert, which is for time that runs out.
 */
export function finishPaper(paperId: string): void {
  dispatchFlush();
  endPaper(paperId, paperClockTime.now());
  tick();
}
