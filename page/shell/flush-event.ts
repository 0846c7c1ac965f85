/**
 * A page-wide event without data. An open editor commits its pending edits into the library the
 * moment it hears it; the shell sends it before the window closes or the page unloads, and the
 * export dialog before it exports.
 */
export const FLUSH_EVENT = 'writer:flush';

export function dispatchFlush(target: EventTarget = window): void {
  target.dispatchEvent(new Event(FLUSH_EVENT));
}
