import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getDocument } from '../documents/library-operations';
import { libraryState } from '../documents/library-stores';
import { emptyLibrary } from '../documents/library-text';
import { PAPER_START, testPaperDocuments, testPaperRecord } from '../documents/test-papers';
import type { PaperRecord } from '../documents/document-record';
import { timerHooks } from '../shell/timer-hooks';
import { attachPaperClock, detachPaperClock, finishPaper, paperClockTime } from './paper-clock';
import type { TimerAlert } from './timer';
import { timerDisplay } from './timer-display';
import { timerState } from './timer-state';
import { writingRules } from './writing-rules';

const MINUTE = 60_000;
let wallMs = 0;
let alerts: TimerAlert[] = [];

/** Lets wall-clock time pass while the interval fires as it would. */
function pass(seconds: number): void {
  for (let second = 0; second < seconds; second += 1) {
    wallMs += 1000;
    vi.advanceTimersByTime(1000);
  }
}

function open(docId: string): void {
  attachPaperClock(docId, (kind) => alerts.push(kind));
}

function withPaper(paper: PaperRecord = testPaperRecord()): void {
  libraryState.set({ documents: testPaperDocuments(paper), activity: {} });
}

const shown = () => timerDisplay(timerState.get()).text;
const endedAt = (docId: string) => getDocument(docId)!.paper!.endedAt;

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(paperClockTime, 'now').mockImplementation(() => wallMs);
  alerts = [];
  withPaper();
});

afterEach(() => {
  detachPaperClock();
  vi.useRealTimers();
  libraryState.set(emptyLibrary);
});

describe('the paper clock', () => {
  it('resumes with the time really left after the app was closed for ten minutes', () => {
    wallMs = PAPER_START + 5 * MINUTE;
    open('task-1');
    pass(3);
    detachPaperClock();
    wallMs += 10 * MINUTE;
    open('task-1');
    expect(shown()).toBe('44:57');
    expect(timerState.get()).toMatchObject({ running: true, limit: 60 });
  });

  it('opens a paper whose time ran out while it was closed already locked, without an alert', () => {
    wallMs = PAPER_START + 75 * MINUTE;
    open('task-2');
    expect(endedAt('task-1')).toBe(PAPER_START + 60 * MINUTE);
    expect(endedAt('task-2')).toBe(PAPER_START + 60 * MINUTE);
    expect(timerState.get()).toMatchObject({ running: false, ended: true });
    expect(alerts).toEqual([]);
    expect(writingRules(getDocument('task-1'), wallMs).locked).toBe(true);
  });

  it('gives the five-minute alert once for the whole paper, across its tasks', () => {
    wallMs = PAPER_START + 54 * MINUTE;
    open('task-1');
    pass(61);
    expect(alerts).toEqual(['five']);
    open('task-2');
    pass(30);
    open('task-1');
    pass(30);
    expect(alerts).toEqual(['five']);
  });

  it('at time-up locks every task at the deadline and gives the end alert once', () => {
    // Opened with a minute left: the five-minute alert would come too late and is not given.
    wallMs = PAPER_START + 59 * MINUTE;
    open('task-2');
    pass(62);
    expect(alerts).toEqual(['end']);
    expect([endedAt('task-1'), endedAt('task-2')]).toEqual([
      PAPER_START + 60 * MINUTE,
      PAPER_START + 60 * MINUTE,
    ]);
    expect(shown()).toBe('00:00');
    pass(5);
    expect(alerts).toEqual(['end']);
  });

  it('finishes early at the writer’s wish, without the end alert', () => {
    wallMs = PAPER_START + 30 * MINUTE;
    open('task-1');
    finishPaper('paper-1');
    expect(endedAt('task-2')).toBe(PAPER_START + 30 * MINUTE);
    expect(timerState.get()).toMatchObject({ running: false, ended: true });
    expect(shown()).toBe('30:00');
    expect(alerts).toEqual([]);
  });

  it('cannot be paused from the command palette', () => {
    wallMs = PAPER_START;
    open('task-1');
    timerHooks.pauseTimer();
    pass(2);
    expect(timerState.get().running).toBe(true);
    expect(shown()).toBe('59:58');
  });

  it('keeps on each task the time it was open while the paper ran', () => {
    wallMs = PAPER_START;
    open('task-1');
    pass(20);
    open('task-2');
    pass(7);
    detachPaperClock();
    expect(getDocument('task-1')!.timeSpent).toBe(20);
    expect(getDocument('task-2')!.timeSpent).toBe(7);
  });

  it('counts an untimed paper up and never ends it by itself', () => {
    withPaper(testPaperRecord({ minutes: 0 }));
    wallMs = PAPER_START + 200 * MINUTE;
    open('task-1');
    pass(2);
    expect(shown()).toBe('200:02');
    expect(alerts).toEqual([]);
    expect(endedAt('task-1')).toBeNull();
  });
});
