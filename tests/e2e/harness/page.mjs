// What the window tests do with the page and the data folder again and again: wait, run a
// script, find the shell ready, switch to English, press a button by its text, watch the toasts
// and read the library file the page saved.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

export const LIBRARY = 'writer-library.json';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export const run = (session, body) => session.execute(body);

/** Waits until `check` (which may be asynchronous) holds; false when `timeout` ms pass first. */
export async function until(check, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > deadline) return false;
    await sleep(50);
  }
  return true;
}

/**
 * Skips the splash with a key press, as a writer in a hurry would, once the page has armed the
 * skip (its script runs just before the application's root element). Only a page still showing
 * the splash gets the key, so a test in the middle of its work never sees a stray one. The
 * splash's own tests start the app without this.
 */
function skipSplash(session) {
  return session.waitFor(
    `if (!document.getElementById('root')) return false;
     if (document.documentElement.classList.contains('splashing'))
       window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Shift' }));
     return true;`,
    { timeout: 30000 },
  );
}

/**
 * The shell is drawn and the splash has handed the window over; a splash still showing is
 * skipped first. The splash may still be fading out, but it takes no pointer or key by then.
 */
export async function shellReady(session) {
  await skipSplash(session);
  return session.waitFor(
    `const splash = document.getElementById('splash');
     return document.querySelector('.sidebar') && (!splash || splash.classList.contains('out')) &&
       !document.documentElement.classList.contains('splashing')`,
    { timeout: 30000 },
  );
}

/** Switches the interface to English with the sidebar's language picker. */
export async function inEnglish(session) {
  await shellReady(session);
  await run(
    session,
    `document.querySelector('.language-option:nth-child(3)').click(); return null`,
  );
  await session.waitFor(`return document.documentElement.lang === 'en'`);
}

/** Presses the first enabled button inside `scope` whose text holds `text`, once it is there. */
export function clickButton(session, text, scope = 'body') {
  return session.waitFor(`
    for (const root of document.querySelectorAll(${JSON.stringify(scope)})) {
      const found = [...root.querySelectorAll('button')].find((b) => b.textContent.includes(${JSON.stringify(text)}) && !b.disabled);
      if (found) { found.click(); return true; }
    }
    return false;`);
}

/** Waits for a toast whose text holds `text`. */
export function toastShown(session, text) {
  return session.waitFor(
    `return [...document.querySelectorAll('.toast')].some((t) => t.textContent.includes(${JSON.stringify(text)}))`,
  );
}

/** The library file as saved, or null while there is none or it is being replaced. */
export function readLibrary(dataDir) {
  try {
    return JSON.parse(readFileSync(join(dataDir, LIBRARY), 'utf8'));
  } catch {
    return null;
  }
}

/** Waits until the library file passes `check`, and answers it. */
export async function libraryWhen(dataDir, check, timeout = 15000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const library = readLibrary(dataDir);
    if (library && check(library)) return library;
    if (Date.now() > deadline) {
      throw new Error(`the library file never matched: ${JSON.stringify(library)?.slice(0, 600)}`);
    }
    await sleep(50);
  }
}
