import { overlayView, screenView } from './view-registry';

/** Without an idle notification, the preload waits this long after the first render instead. */
export const PRELOAD_FALLBACK_MS = 600;

/** Calls `work` when the page is next idle; returns a function that cancels it. */
export function whenIdle(work: () => void, scope: Window = window): () => void {
  if (typeof scope.requestIdleCallback === 'function') {
    const handle = scope.requestIdleCallback(work);
    return () => scope.cancelIdleCallback(handle);
  }
  const timer = scope.setTimeout(work, PRELOAD_FALLBACK_MS);
  return () => scope.clearTimeout(timer);
}

/**
 * Fetches the two modules a writer reaches most, the editor and the assessment dialog, in the
 * background, so opening them later does not wait for the network of modules.
 */
export function preloadFrequentViews(): void {
  void screenView('editor')?.load();
  void overlayView('assess')?.load();
}
