import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import type { SplashClock } from './splash-clock';
import { SPLASH_SKIP_EVENT } from './splash-clock';
import { endSplashWhenDue } from './splash-end';

let now = 0;
let mark: MockInstance<Performance['mark']>;

beforeEach(() => {
  vi.useFakeTimers();
  now = 0;
  document.documentElement.className = 'splashing';
  document.body.innerHTML = '<div id="splash"></div><div id="root"></div>';
  mark = vi.spyOn(performance, 'mark');
});

afterEach(() => {
  vi.useRealTimers();
  document.documentElement.className = '';
});

function clock(fields: Partial<SplashClock> = {}): SplashClock {
  return { start: 0, reduced: false, skip: false, skipped: false, ...fields };
}

function begin(splashClock: SplashClock | null) {
  return endSplashWhenDue({ clock: splashClock, document, now: () => now });
}

function hasEnded(): boolean {
  return document.documentElement.classList.contains('app-in');
}

describe('endSplashWhenDue', () => {
  it.each([
    ['the address asked for no splash', clock({ skip: true })],
    ['the user already skipped', clock({ skipped: true })],
    ['there is no splash clock', null],
  ])('ends at once when %s', async (_case, splashClock) => {
    now = 10;
    await begin(splashClock);
    expect(hasEnded()).toBe(true);
  });

  it('hands the focus to the first screen’s heading, which the splash kept from it', async () => {
    document.getElementById('root')!.innerHTML = '<h1 tabindex="-1" data-screen-start>Hi</h1>';
    await begin(clock({ skip: true }));
    expect(document.activeElement?.textContent).toBe('Hi');
  });

  it('ends at once when there is no splash element', async () => {
    document.getElementById('splash')?.remove();
    await begin(clock());
    expect(hasEnded()).toBe(true);
    expect(mark).toHaveBeenCalledWith('writer:splash-end');
  });

  it.each([
    ['full motion', false, 1320],
    ['reduced motion', true, 500],
  ])('with %s waits until %s ms after the clock started', (_case, reduced, minimum) => {
    now = 200;
    void begin(clock({ reduced }));
    vi.advanceTimersByTime(minimum - 201);
    expect(hasEnded()).toBe(false);
    vi.advanceTimersByTime(1);
    expect(hasEnded()).toBe(true);
  });

  it('ends at once when the minimum time is already over', async () => {
    now = 1320;
    await begin(clock({ start: 0 }));
    expect(hasEnded()).toBe(true);
  });

  it('ends at once when the user skips while it waits, and only once', async () => {
    now = 100;
    const ending = begin(clock());
    vi.advanceTimersByTime(50);
    window.dispatchEvent(new Event(SPLASH_SKIP_EVENT));
    await ending;
    expect(hasEnded()).toBe(true);
    window.dispatchEvent(new Event(SPLASH_SKIP_EVENT));
    vi.advanceTimersByTime(2000);
    expect(mark).toHaveBeenCalledTimes(1);
  });

  it('hands over to the application and removes the faded splash 600 ms later', async () => {
    await begin(clock({ skip: true }));
    const root = document.documentElement;
    const splash = document.getElementById('splash');
    expect(mark).toHaveBeenCalledExactlyOnceWith('writer:splash-end');
    expect(root.classList.contains('splashing')).toBe(false);
    expect(root.classList.contains('app-in')).toBe(true);
    expect(splash?.classList.contains('out')).toBe(true);
    vi.advanceTimersByTime(599);
    expect(splash?.isConnected).toBe(true);
    vi.advanceTimersByTime(1);
    expect(splash?.isConnected).toBe(false);
  });
});
