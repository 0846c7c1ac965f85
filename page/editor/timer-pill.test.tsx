import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getDocument } from '../documents/library-operations';
import { libraryState } from '../documents/library-stores';
import { testDocument } from '../documents/test-documents';
import { setLanguage } from '../i18n/set-language';
import { mount, pressKey, unmountAll } from '../ui/test-support';
import { attachTimer, detachTimer } from './timer';
import { timerClock } from './timer-clock';
import { TimerPill } from './timer-pill';
import { timerState } from './timer-state';

let monotonicMs = 0;

function openWith(timerMinutes: number, timeSpent: number): HTMLElement {
  libraryState.set({ documents: [testDocument({ timerMinutes, timeSpent })], activity: {} });
  attachTimer('doc-1', () => {});
  return mount(<TimerPill />);
}

function pill(view: HTMLElement): HTMLButtonElement {
  return view.querySelector<HTMLButtonElement>('.timer-pill')!;
}

function click(element: Element | null): void {
  act(() => (element as HTMLElement).click());
}

function button(view: HTMLElement, label: string): HTMLButtonElement | undefined {
  return [...view.querySelectorAll('button')].find((found) => found.textContent === label);
}

beforeEach(async () => {
  await setLanguage('en');
  vi.useFakeTimers();
  vi.spyOn(timerClock, 'now').mockImplementation(() => monotonicMs);
});

afterEach(() => {
  unmountAll();
  detachTimer();
  vi.useRealTimers();
});

describe('TimerPill', () => {
  it('shows the time left with a dial of the limit spent', () => {
    const view = openWith(20, 300);
    expect(pill(view).textContent).toBe('15:00');
    const fill = view.querySelector('.timer-dial-fill')!.getAttribute('stroke-dasharray')!;
    const [filled, whole] = fill.split(' ').map(Number);
    expect(filled / whole).toBeCloseTo(0.25);
  });

  it('is shown as over in overtime, and as running while it runs', () => {
    const view = openWith(20, 21 * 60);
    expect(pill(view).className).toBe('timer-pill is-over');
    click(pill(view));
    expect(view.querySelector('.timer-menu-time')!.textContent).toBe('+01:00Overtime');
    click(button(view, 'Resume')!);
    expect(pill(view).className).toBe('timer-pill is-running is-over');
  });

  it.each([
    [0, 'Start'],
    [42, 'Resume'],
  ])('with %i seconds spent offers %s, then Pause while running', (spent, label) => {
    const view = openWith(40, spent);
    click(pill(view));
    click(button(view, label)!);
    expect(timerState.get().running).toBe(true);
    click(button(view, 'Pause')!);
    expect(timerState.get().running).toBe(false);
  });

  it('marks the current limit and resets with the preset chosen', () => {
    const view = openWith(40, 90);
    click(pill(view));
    const presets = [...view.querySelectorAll('.timer-preset')];
    expect(presets.map((preset) => preset.textContent)).toEqual([
      '20 min',
      '40 min',
      '60 min',
      'No timer',
    ]);
    expect(presets.map((preset) => preset.getAttribute('aria-pressed'))).toEqual([
      'false',
      'true',
      'false',
      'false',
    ]);
    click(button(view, 'No timer')!);
    expect(timerState.get()).toMatchObject({ limit: 0, spent: 0 });
    expect(getDocument('doc-1')!.timerMinutes).toBe(0);
    expect(pill(view).textContent).toBe('00:00');
  });

  it('resets with the current limit', () => {
    const view = openWith(20, 500);
    click(pill(view));
    click(button(view, 'Reset')!);
    expect(timerState.get()).toMatchObject({ limit: 20, spent: 0 });
  });

  it('closes on Escape, giving the focus back to the pill', () => {
    const view = openWith(20, 0);
    click(pill(view));
    button(view, 'Start')!.focus();
    pressKey('Escape');
    expect(view.querySelector('.timer-menu')).toBeNull();
    expect(document.activeElement).toBe(pill(view));
  });
});
