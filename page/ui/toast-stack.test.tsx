import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { mount, click, unmountAll } from './test-support';
import { ToastStack } from './toast-stack';
import { announce, dismissToast, showToast, toasts } from './toast-store';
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
    mount(<ToastStack />);
    act(() => {
      showToast('first');
      showToast('second', { tone: 'error' });
    });
    const stack = document.querySelector('.toast-stack');
    expect(stack?.getAttribute('role')).toBe('status');
    expect(stack?.getAttribute('aria-live')).toBe('polite');
    const shown = [...document.querySelectorAll('.toast')].map((toast) => [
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
    mount(<ToastStack />);
    act(() => {
      showToast('Draft deleted', { action: { label: 'Undo', run } });
    });
    const button = document.querySelector('.toast-action');
    if (!button) throw new Error('no action button');
    expect(button.textContent).toBe('Undo');
    click(button);
    expect(run).toHaveBeenCalledOnce();
    expect(document.querySelector('.toast')).toBeNull();
  });

  it('hands the focus to the start of the screen when the action button goes', () => {
    const heading = document.createElement('h1');
    heading.tabIndex = -1;
    heading.setAttribute('data-screen-start', '');
    document.body.append(heading);
    mount(<ToastStack />);
    act(() => {
      showToast('Draft deleted', { action: { label: 'Undo', run: () => {} } });
    });
    const button = document.querySelector<HTMLButtonElement>('.toast-action')!;
    button.focus();
    click(button);
    act(() => {
      vi.advanceTimersByTime(0);
    });
    expect(document.activeElement).toBe(heading);
    heading.remove();
  });

  it('reads an announcement out in the same region, and clears it later', async () => {
    mount(<ToastStack />);
    act(() => announce('Your report is ready'));
    await act(async () => {
      await Promise.resolve();
    });
    const region = document.querySelector('.toast-stack')!;
    expect(region.querySelector('.visually-hidden')?.textContent).toBe('Your report is ready');
    act(() => {
      vi.advanceTimersByTime(8000);
    });
    expect(region.querySelector('.visually-hidden')?.textContent).toBe('');
  });
});
