import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getDocument } from '../documents/library-operations';
import { libraryState } from '../documents/library-stores';
import { emptyLibrary } from '../documents/library-text';
import { testDocument } from '../documents/test-documents';
import { setLanguage } from '../i18n/set-language';
import { timerHooks } from '../shell/timer-hooks';
import { toasts } from '../ui/toast-store';
import {
  attachTimer,
  detachTimer,
  pauseTimer,
  resetTimer,
  startTimer,
  takeTimeSpent,
  type TimerAlert,
} from './timer';
import { showTimerAlert, TIMER_ALERT_MS } from './timer-alerts';
import { timerClock } from './timer-clock';
import { timerDisplay } from './timer-display';
import { timerState } from './timer-state';

let monotonicMs = 0;
let alerts: TimerAlert[] = [];

/** Lets time pass on the monotonic clock while the interval fires as it would. */
function pass(seconds: number): void {
  for (let second = 0; second < seconds; second += 1) {
    monotonicMs += 1000;
    vi.advanceTimersByTime(1000);
  }
}

function openDocument(timerMinutes: number, timeSpent = 0): void {
  libraryState.set({ documents: [testDocument({ timerMinutes, timeSpent })], activity: {} });
  attachTimer('doc-1', (kind) => alerts.push(kind));
}

function shown(): string {
  return timerDisplay(timerState.get()).text;
}

beforeEach(() => {
  vi.useFakeTimers();
  monotonicMs = 5_000;
  vi.spyOn(timerClock, 'now').mockImplementation(() => monotonicMs);
  alerts = [];
  libraryState.set(emptyLibrary);
});

afterEach(() => {
  detachTimer();
  vi.useRealTimers();
});

describe('alerts', () => {
  it('gives "five" once at five minutes left and "end" once at zero, then runs into overtime', () => {
    openDocument(20);
    startTimer();
    pass(899);
    expect(alerts).toEqual([]);
    pass(1);
    expect(alerts).toEqual(['five']);
    pass(299);
    expect(alerts).toEqual(['five']);
    pass(1);
    expect(alerts).toEqual(['five', 'end']);
    expect(shown()).toBe('00:00');
    pass(1);
    expect(shown()).toBe('+00:01');
    pass(1);
    expect(shown()).toBe('+00:02');
    expect(alerts).toEqual(['five', 'end']);
  });

  it.each([
    [10, ['five', 'end']],
    [5, ['end']],
  ])('with a %i-minute limit gives %j', (minutes, expected) => {
    openDocument(minutes);
    startTimer();
    pass(minutes * 60);
    expect(alerts).toEqual(expected);
  });

  it.each([
    ['16 of 20 minutes spent', 16 * 60, ['end'], '04:00'],
    ['21 of 20 minutes spent', 21 * 60, [], '+01:00'],
  ])('after attaching with %s gives only what is still ahead', (_case, spent, expected, first) => {
    openDocument(20, spent);
    expect(shown()).toBe(first);
    startTimer();
    pass(300);
    expect(alerts).toEqual(expected);
  });
});

describe('storing the time', () => {
  it('writes the time into the document every 15 seconds, without touching it', () => {
    openDocument(40);
    startTimer();
    pass(14);
    expect(getDocument('doc-1')!.timeSpent).toBe(0);
    pass(1);
    expect(getDocument('doc-1')).toMatchObject({ timeSpent: 15, updatedAt: 2_000 });
    pass(15);
    expect(getDocument('doc-1')!.timeSpent).toBe(30);
  });

  it('stores 8 after 7.6 seconds and resumes from 7.6', () => {
    openDocument(40);
    startTimer();
    pass(7);
    monotonicMs += 600;
    pauseTimer();
    expect(timerState.get()).toMatchObject({ spent: 7.6, running: false });
    expect(getDocument('doc-1')!.timeSpent).toBe(8);
    monotonicMs += 60_000;
    startTimer();
    pass(1);
    expect(timerState.get().spent).toBeCloseTo(8.6);
  });

  it('counts the real time of a late tick', () => {
    openDocument(40);
    startTimer();
    monotonicMs += 5_000;
    vi.advanceTimersByTime(1000);
    expect(timerState.get().spent).toBe(5);
  });

  it('stores unstored seconds on detaching and keeps the last values', () => {
    openDocument(40);
    startTimer();
    pass(3);
    detachTimer();
    expect(getDocument('doc-1')!.timeSpent).toBe(3);
    expect(timerState.get()).toMatchObject({ docId: 'doc-1', spent: 3, running: false });
    startTimer();
    pass(3);
    expect(timerState.get()).toMatchObject({ spent: 3, running: false });
  });
});

describe('taking the time to store with other changes', () => {
  it('answers the seconds up to this moment and leaves the clock running', () => {
    openDocument(20);
    startTimer();
    pass(12);
    monotonicMs += 400;
    expect(takeTimeSpent('doc-1')).toBe(12);
    expect(timerState.get()).toMatchObject({ spent: 12.4, running: true });
    // They count as stored: the next store comes fifteen seconds later.
    pass(14);
    expect(getDocument('doc-1')!.timeSpent).toBe(0);
    pass(1);
    expect(getDocument('doc-1')!.timeSpent).toBe(27);
  });

  it('answers nothing for another document, or once detached', () => {
    openDocument(20, 30);
    expect(takeTimeSpent('doc-2')).toBeNull();
    expect(takeTimeSpent('doc-1')).toBe(30);
    detachTimer();
    expect(takeTimeSpent('doc-1')).toBeNull();
  });
});

describe('reset', () => {
  it('with "No timer" counts up from 00:00 and stores a limit of 0', () => {
    openDocument(40, 125);
    startTimer();
    pass(10);
    resetTimer(0);
    expect(shown()).toBe('00:00');
    expect(getDocument('doc-1')).toMatchObject({ timerMinutes: 0, timeSpent: 0, updatedAt: 2_000 });
    startTimer();
    pass(95);
    expect(shown()).toBe('01:35');
    expect(alerts).toEqual([]);
  });

  it('keeps the current limit when none is given and stops the clock', () => {
    openDocument(20, 100);
    startTimer();
    resetTimer();
    pass(5);
    expect(timerState.get()).toMatchObject({ limit: 20, spent: 0, running: false });
    expect(shown()).toBe('20:00');
  });
});

describe('the shell’s hooks', () => {
  it('start and pause the attached timer', () => {
    openDocument(20);
    timerHooks.startTimer();
    expect(timerHooks.isTimerRunning()).toBe(true);
    timerHooks.pauseTimer();
    expect(timerHooks.isTimerRunning()).toBe(false);
  });

  it('do nothing without an attached document', () => {
    detachTimer();
    timerHooks.startTimer();
    expect(timerHooks.isTimerRunning()).toBe(false);
  });
});

describe('timerDisplay', () => {
  it.each([
    [40, 0, '40:00', false],
    [0, 95, '01:35', false],
    [20, 20 * 60 + 70, '+01:10', true],
    [125, 0, '125:00', false],
    [40, 0.5, '39:59', false],
    [0, 59.9, '00:59', false],
    [20, 20 * 60, '00:00', false],
  ])('shows %i minutes with %s seconds spent as %s', (limit, spent, text, overtime) => {
    expect(timerDisplay({ limit, spent })).toEqual({ text, overtime });
  });
});

describe('showTimerAlert', () => {
  it.each([
    ['five', 'Five minutes left — time to write your conclusion.'],
    ['end', 'Time is up. Finish your sentence, then read it through.'],
  ] as const)('shows %s as a toast', async (kind, message) => {
    await setLanguage('en');
    toasts.set([]);
    showTimerAlert(kind);
    expect(toasts.get()).toMatchObject([{ message, ms: TIMER_ALERT_MS }]);
  });
});
