import { dispatchFlush } from './flush-event';

export type SaveNow = () => Promise<void>;

/**
 * Answers the window's close request: the editor commits its edits, then the library is saved.
 * A failed save is swallowed, because the user asked to close and the window must close anyway;
 * the window controls destroy the window once this settles.
 */
export async function saveBeforeClose(saveNow: SaveNow): Promise<void> {
  dispatchFlush();
  await saveNow().catch(() => {});
}

/**
 * Before the page unloads, commits the edits and starts a save. Nothing can wait for it there;
 * it usually completes because the host keeps running.
 */
export function saveBeforeUnload(saveNow: SaveNow): void {
  dispatchFlush();
  saveNow().catch(() => {});
}
