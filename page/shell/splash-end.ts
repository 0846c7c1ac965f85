import { keepFocusOnPage } from '../ui/screen-focus';
import { readSplashClock, SPLASH_SKIP_EVENT, type SplashClock } from './splash-clock';

/** A fast start still shows the splash this long, so it never merely flickers. */
export const SPLASH_MINIMUM_MS = 1320;
export const SPLASH_MINIMUM_REDUCED_MS = 500;
/** Longer than the splash's 460 ms fade, so it leaves the document only once invisible. */
export const SPLASH_REMOVAL_DELAY_MS = 600;

export interface SplashEndContext {
  clock: SplashClock | null;
  document: Document;
  now: () => number;
}

function currentContext(): SplashEndContext {
  return { clock: readSplashClock(), document, now: () => performance.now() };
}

/**
 * Ends the splash once the page is interactive: at once when there is no splash or it was
 * skipped, otherwise when its minimum time since the clock's start is over, or earlier when the
 * user skips it meanwhile. Resolves when the splash has started to leave.
 */
export function endSplashWhenDue(context: SplashEndContext = currentContext()): Promise<void> {
  const { clock, document: page, now } = context;
  const splash = page.getElementById('splash');
  if (!splash || !clock || clock.skip || clock.skipped) return endSplash(page, splash);

  const minimum = clock.reduced ? SPLASH_MINIMUM_REDUCED_MS : SPLASH_MINIMUM_MS;
  const remaining = minimum - (now() - clock.start);
  if (remaining <= 0) return endSplash(page, splash);

  const scope = page.defaultView ?? window;
  return new Promise((resolve) => {
    const endOnce = () => {
      clearTimeout(timer);
      scope.removeEventListener(SPLASH_SKIP_EVENT, endOnce);
      void endSplash(page, splash).then(resolve);
    };
    const timer = setTimeout(endOnce, remaining);
    scope.addEventListener(SPLASH_SKIP_EVENT, endOnce);
  });
}

/** Hands the window over to the application and fades the splash out. */
async function endSplash(page: Document, splash: HTMLElement | null): Promise<void> {
  performance.mark('writer:splash-end');
  page.documentElement.classList.remove('splashing');
  page.documentElement.classList.add('app-in');
  // The first screen could not take the focus while the splash hid it; now it can.
  keepFocusOnPage();
  if (!splash) return;
  splash.classList.add('out');
  setTimeout(() => splash.remove(), SPLASH_REMOVAL_DELAY_MS);
}
