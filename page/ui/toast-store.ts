import { createStore } from '../foundation/store';

export type ToastTone = 'info' | 'error';

export interface ToastAction {
  label: string;
  run: () => void;
}

export interface Toast {
  id: number;
  message: string;
  tone: ToastTone;
  action?: ToastAction;
  /** How long the toast stays, in milliseconds. */
  ms: number;
}

export interface ToastOptions {
  tone?: ToastTone;
  action?: ToastAction;
  ms?: number;
}

/** How many toasts are on screen at most; a newer one pushes the oldest out. */
export const MAX_TOASTS = 3;
/** A toast with an action stays longer, so there is time to reach its button. */
export const ACTION_TOAST_MS = 6000;
export const PLAIN_TOAST_MS = 3200;

/** The toasts on screen, oldest first. */
export const toasts = createStore<readonly Toast[]>([]);

let lastId = 0;

/** Removes one toast, if it is still there. */
export function dismissToast(id: number): void {
  toasts.set((list) =>
    list.some((toast) => toast.id === id) ? list.filter((t) => t.id !== id) : list,
  );
}

/** Shows a message at the bottom of the window for a while; returns the toast's id. */
export function showToast(message: string, options: ToastOptions = {}): number {
  lastId += 1;
  const id = lastId;
  const { tone = 'info', action, ms = action ? ACTION_TOAST_MS : PLAIN_TOAST_MS } = options;
  const toast: Toast = action ? { id, message, tone, action, ms } : { id, message, tone, ms };
  toasts.set((list) => [...list, toast].slice(-MAX_TOASTS));
  setTimeout(() => dismissToast(id), ms);
  return id;
}

/** Runs a toast's action and takes the toast away at once. */
export function runToastAction(toast: Toast): void {
  dismissToast(toast.id);
  toast.action?.run();
}

/** A message for screen readers only, read out by the toast stack's status region. */
export const announcement = createStore('');

/** How long an announcement stays in the region before it is cleared for the next one. */
export const ANNOUNCEMENT_MS = 8000;

let clearAnnouncement: ReturnType<typeof setTimeout> | undefined;

/**
 * Says something to screen readers without showing it, as when a screen opens by itself. The
 * region is emptied first, so the same words said twice are read twice.
 */
export function announce(message: string): void {
  clearTimeout(clearAnnouncement);
  announcement.set('');
  queueMicrotask(() => announcement.set(message));
  clearAnnouncement = setTimeout(() => announcement.set(''), ANNOUNCEMENT_MS);
}
