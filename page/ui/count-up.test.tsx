import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act } from 'preact/test-utils';
import { useCountUp } from './count-up';
import { mount, remount, unmountAll } from './test-support';

function Counter({ target, duration }: { target: number; duration?: number }) {
  return <output>{useCountUp(target, duration)}</output>;
}

const shown = (view: HTMLElement) => view.querySelector('output')?.textContent;

/** Stubs the desktop's reduced-motion query. */
function desktopPrefersReducedMotion(prefers: boolean) {
  vi.stubGlobal('matchMedia', (query: string) => ({
    matches: prefers && query.includes('prefers-reduced-motion'),
  }));
}

/** Advances fake time by whole frames so the animation frame callbacks run. */
function advance(ms: number) {
  act(() => {
    vi.advanceTimersByTime(ms);
  });
}

beforeEach(() => {
  vi.useFakeTimers();
  desktopPrefersReducedMotion(false);
});

afterEach(() => {
  unmountAll();
  delete document.documentElement.dataset.motion;
  vi.useRealTimers();
});

describe('useCountUp with reduced motion', () => {
  it.each([
    ['the preferences', () => (document.documentElement.dataset.motion = 'reduced')],
    ['the desktop', () => desktopPrefersReducedMotion(true)],
  ])('shows the target at once when %s ask for it', (_source, reduce) => {
    reduce();
    const view = mount(<Counter target={7.5} />);
    expect(shown(view)).toBe('7.5');
  });

  it('shows a new target at once too', () => {
    document.documentElement.dataset.motion = 'reduced';
    const view = mount(<Counter target={7.5} />);
    remount(view, <Counter target={6} />);
    expect(shown(view)).toBe('6.0');
  });
});

describe('useCountUp in motion', () => {
  it('starts at 0, eases out and settles exactly on the target', () => {
    const view = mount(<Counter target={8} duration={1000} />);
    expect(shown(view)).toBe('0.0');
    // The first frame fixes the start; half the duration later 1 − 0.5³ of the way is shown.
    advance(16);
    advance(500);
    expect(shown(view)).toBe('7.0');
    advance(600);
    expect(shown(view)).toBe('8.0');
  });

  it('restarts from 0 when the target changes', () => {
    const view = mount(<Counter target={8} duration={1000} />);
    advance(2000);
    expect(shown(view)).toBe('8.0');
    remount(view, <Counter target={5} duration={1000} />);
    expect(shown(view)).toBe('0.0');
    advance(2000);
    expect(shown(view)).toBe('5.0');
  });

  it('stops asking for frames when the view goes away', () => {
    mount(<Counter target={8} duration={1000} />);
    advance(100);
    unmountAll();
    expect(vi.getTimerCount()).toBe(0);
  });
});
