import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { mount, click, unmountAll } from './test-support';
import { ToastStack } from './toast-stack';
import { dismissToast, showToast, toasts } from './toast-store';
import { act } from 'preact/test-utils';

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  unmountAll();
  toasts.get().forEach((toast) => dismissToast(toast.id));
  vi.useRealTimers();
});

describe('ToastStack', () => {
  it('shows the toasts in a polite status region, newest last', () => {
    const view = mount(<ToastStack />);
    act(() => {
      showToast('first');
      showToast('second', { tone: 'error' });
    });
    const stack = view.querySelector('.toast-stack');
    expect(stack?.getAttribute('role')).toBe('status');
    expect(stack?.getAttribute('aria-live')).toBe('polite');
    const shown = [...view.querySelectorAll('.toast')].map((toast) => [
      toast.className,
      toast.textContent,
    ]);
    expect(shown).toEqual([
      ['toast info', 'first'],
      ['toast error', 'second'],
    ]);
  });

  it('runs the action from its button and takes the toast away', () => {
    const run = vi.fn();
    const view = mount(<ToastStack />);
    act(() => {
      showToast('Draft deleted', { action: { label: 'Undo', run } });
    });
    const button = view.querySelector('.toast-action');
    if (!button) throw new Error('no action button');
    expect(button.textContent).toBe('Undo');
    click(button);
    expect(run).toHaveBeenCalledOnce();
    expect(view.querySelector('.toast')).toBeNull();
  });
});
