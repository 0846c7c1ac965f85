/**
 * The splash clock that the head script of index.html records before the first paint. The splash
 * script adds `skipped` and announces it with SPLASH_SKIP_EVENT; both scripts are plain inline
 * scripts, so this shape is the contract between them and the modules.
 */
export interface SplashClock {
  /** `performance.now()` when the head script ran. */
  start: number;
  /** The preferences or the desktop ask for reduced motion. */
  reduced: boolean;
  /** The address asked for no splash ("nosplash" in its query). */
  skip: boolean;
  /** The user pressed a key or pressed on the splash. */
  skipped: boolean;
}

export const SPLASH_SKIP_EVENT = 'writer:splash-skip';

declare global {
  interface Window {
    __inkharborSplash?: SplashClock;
  }
}

export function readSplashClock(scope: Window = window): SplashClock | null {
  return scope.__inkharborSplash ?? null;
}
