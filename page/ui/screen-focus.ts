import type { RefObject } from 'preact';
import { useLayoutEffect } from 'preact/hooks';
import { focusQuietly } from './focusables';

/**
 * The attribute that marks where a screen begins for the keyboard: its level-1 heading, or on
 * the editor the text being written. A screen that arrives moves the focus there, and so does
 * any action whose button went away with what it acted on.
 */
export const SCREEN_START = 'data-screen-start';

/** True while the focus is inside an open dialog, which keeps it until it closes. */
export function dialogHoldsFocus(): boolean {
  return document.activeElement?.closest('[role="dialog"]') != null;
}

/** The current screen's start, if it is on screen and not behind a dialog. */
export function screenStart(): HTMLElement | null {
  const marked = document.querySelectorAll<HTMLElement>(`[${SCREEN_START}]`);
  return [...marked].find((element) => !element.closest('[inert], [role="dialog"]')) ?? null;
}

/** Moves the focus to the current screen's start. */
export function focusScreenStart(): void {
  focusQuietly(screenStart());
}

/**
 * Gives the focus to the element when it arrives on screen, unless a dialog opened together
 * with the screen already holds it.
 */
export function useArrivalFocus(element: RefObject<HTMLElement | null>): void {
  useLayoutEffect(() => {
    const target = element.current;
    if (target && !dialogHoldsFocus()) focusQuietly(target);
  }, []);
}

/**
 * Moves the focus to the screen's start when the focused element has left the page (a row that
 * was deleted, a toast whose action ran, a button replaced by another), so the keyboard never
 * falls back to the page's body.
 */
export function keepFocusOnPage(): void {
  const active = document.activeElement;
  if (!active || active === document.body || !active.isConnected) focusScreenStart();
}
