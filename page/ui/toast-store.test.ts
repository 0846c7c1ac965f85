// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { dismissToast, runToastAction, showToast, toasts } from './toast-store';

const messages = () => toasts.get().map((toast) => toast.message);

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  toasts.get().forEach((toast) => dismissToast(toast.id));
  vi.useRealTimers();
});

describe('showToast', () => {
  it('keeps the last three, a fourth dropping the oldest at once', () => {
    ['one', 'two', 'three', 'four'].forEach((message) => showToast(message));
    expect(messages()).toEqual(['two', 'three', 'four']);
  });

  it('gives each toast the next id and the info tone by default', () => {
    const first = showToast('saved');
    const second = showToast('failed', { tone: 'error' });
    expect(second).toBe(first + 1);
    expect(toasts.get().map(({ id, tone }) => ({ id, tone }))).toEqual([
      { id: first, tone: 'info' },
      { id: second, tone: 'error' },
    ]);
  });

  it.each([
    ['a plain toast', {}, 3200],
    ['a toast with an action', { action: { label: 'Undo', run: () => {} } }, 6000],
    ['a plain toast with its own time', { ms: 1000 }, 1000],
    [
      'a toast with an action and its own time',
      { ms: 9000, action: { label: 'Undo', run: () => {} } },
      9000,
    ],
  ])('removes %s after %i ms', (_name, options, ms) => {
    showToast('message', options);
    vi.advanceTimersByTime(ms - 1);
    expect(messages()).toEqual(['message']);
    vi.advanceTimersByTime(1);
    expect(messages()).toEqual([]);
  });

  it('removes only its own toast when its time runs out', () => {
    showToast('short', { ms: 500 });
    showToast('long', { ms: 5000 });
    vi.advanceTimersByTime(500);
    expect(messages()).toEqual(['long']);
  });

  it('leaves the list alone when a toast already gone times out', () => {
    const id = showToast('gone', { ms: 500 });
    dismissToast(id);
    const before = toasts.get();
    vi.advanceTimersByTime(500);
    expect(toasts.get()).toBe(before);
  });
});

describe('a toast action', () => {
  it('runs once and removes its toast at once', () => {
    const run = vi.fn();
    showToast('kept');
    showToast('deleted', { action: { label: 'Undo', run } });
    const toast = toasts.get()[1];
    if (!toast) throw new Error('no toast');
    runToastAction(toast);
    expect(run).toHaveBeenCalledOnce();
    expect(messages()).toEqual(['kept']);
  });
});
