import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import startDocument from './index.html?raw';

const parsed = new DOMParser().parseFromString(startDocument, 'text/html');
const inlineScripts = Array.from(parsed.querySelectorAll('script:not([src])'));
const [headScript, splashScript] = inlineScripts.map((script) => script.textContent ?? '');

/** Runs one of the document's inline scripts as the browser would: as a classic global script. */
function run(code: string): void {
  new Function(code)();
}

const root = document.documentElement;

function resetRoot(): void {
  for (const name of ['data-theme', 'data-motion', 'lang', 'class']) root.removeAttribute(name);
  root.className = 'splashing';
  delete window.__inkharborSplash;
  delete window.__inkharborHost;
}

/** Makes the desktop answer the media queries in `matching` with true. */
function desktopPrefers(...matching: string[]): void {
  vi.stubGlobal('matchMedia', (query: string) => ({ matches: matching.includes(query) }));
}

beforeEach(() => {
  resetRoot();
  localStorage.clear();
  history.replaceState(null, '', '/');
  desktopPrefers();
});

describe('the start document', () => {
  it('holds exactly two inline scripts and loads the application as an external module', () => {
    expect(inlineScripts).toHaveLength(2);
    expect(headScript).not.toBe('');
    expect(inlineScripts[0].parentElement?.tagName).toBe('HEAD');
    expect(inlineScripts[1].previousElementSibling?.id).toBe('splash');
    const modules = parsed.querySelectorAll('script[src]');
    expect(
      Array.from(modules, (script) => [script.getAttribute('type'), script.getAttribute('src')]),
    ).toEqual([['module', '/main.tsx']]);
  });

  it('has no inline event handler attribute anywhere', () => {
    const handlers = Array.from(parsed.querySelectorAll('*')).flatMap((element) =>
      Array.from(element.attributes, (attribute) => attribute.name).filter((name) =>
        name.startsWith('on'),
      ),
    );
    expect(handlers).toEqual([]);
  });

  it('carries the title, language, colour scheme, splash and an empty root', () => {
    expect(parsed.title).toBe('Inkharbor Writer');
    expect(parsed.documentElement.getAttribute('lang')).toBe('uz');
    expect(parsed.documentElement.className).toBe('splashing');
    expect(parsed.querySelector('meta[name="color-scheme"]')?.getAttribute('content')).toBe(
      'light dark',
    );
    expect(parsed.getElementById('splash')).not.toBeNull();
    expect(parsed.getElementById('root')?.childNodes).toHaveLength(0);
  });
});

describe('the head script', () => {
  it.each([
    ['stored light theme', { theme: 'light' }, ['(prefers-color-scheme: dark)'], 'light'],
    ['stored dark theme', { theme: 'dark' }, [], 'dark'],
    [
      'system theme on a dark desktop',
      { theme: 'system' },
      ['(prefers-color-scheme: dark)'],
      'dark',
    ],
    ['system theme on a light desktop', { theme: 'system' }, [], 'light'],
    ['unknown theme', { theme: 'sepia' }, [], 'light'],
  ])('applies the %s', (_case, prefs, desktop, theme) => {
    localStorage.setItem('writer.prefs.v2', JSON.stringify(prefs));
    desktopPrefers(...desktop);
    run(headScript);
    expect(root.getAttribute('data-theme')).toBe(theme);
  });

  it.each([
    ['ru', 'ru'],
    ['en', 'en'],
    ['uz', 'uz'],
    ['de', 'uz'],
    [42, 'uz'],
  ])('sets the language for the stored %s to %s', (lang, expected) => {
    localStorage.setItem('writer.prefs.v2', JSON.stringify({ lang }));
    run(headScript);
    expect(root.getAttribute('lang')).toBe(expected);
  });

  it.each([
    ['nothing stored', null],
    ['unparsable text', '{theme:'],
    ['a JSON null', 'null'],
    ['a JSON number', '7'],
  ])('falls back to the defaults with %s', (_case, stored) => {
    if (stored !== null) localStorage.setItem('writer.prefs.v2', stored);
    run(headScript);
    expect(root.getAttribute('lang')).toBe('uz');
    expect(root.getAttribute('data-theme')).toBe('light');
    expect(root.hasAttribute('data-motion')).toBe(false);
  });

  it('records the splash clock at the high-resolution time', () => {
    vi.spyOn(performance, 'now').mockReturnValue(123.5);
    run(headScript);
    expect(window.__inkharborSplash).toEqual({
      start: 123.5,
      reduced: false,
      skip: false,
      skipped: false,
    });
    expect(root.classList.contains('splashing')).toBe(true);
  });

  it.each([
    ['the preferences', { reducedMotion: true }, [], true],
    ['the desktop', {}, ['(prefers-reduced-motion: reduce)'], false],
  ])('takes reduced motion from %s', (_case, prefs, desktop, marksDocument) => {
    localStorage.setItem('writer.prefs.v2', JSON.stringify(prefs));
    desktopPrefers(...desktop);
    run(headScript);
    expect(window.__inkharborSplash?.reduced).toBe(true);
    expect(root.getAttribute('data-motion')).toBe(marksDocument ? 'reduced' : null);
  });

  it.each([
    ['/?nosplash', true],
    ['/?a=1&nosplash=1', true],
    ['/?mode=nosplash', false],
    ['/?xnosplash', false],
    ['/', false],
  ])('for the address %s skips the splash: %s', (address, skip) => {
    history.replaceState(null, '', address);
    run(headScript);
    expect(window.__inkharborSplash?.skip).toBe(skip);
    expect(root.classList.contains('splashing')).toBe(!skip);
  });
});

describe('the splash script', () => {
  let skipEvents: number;
  const countSkip = () => (skipEvents += 1);

  beforeEach(() => {
    skipEvents = 0;
    window.addEventListener('writer:splash-skip', countSkip);
    document.body.innerHTML = parsed.getElementById('splash')?.outerHTML ?? '';
  });

  afterEach(() => {
    // A key press disarms the skip listener that each run of the script leaves on the window.
    window.dispatchEvent(new KeyboardEvent('keydown'));
    window.removeEventListener('writer:splash-skip', countSkip);
  });

  function start(clock: Partial<NonNullable<Window['__inkharborSplash']>> = {}, lang = 'uz') {
    root.setAttribute('lang', lang);
    window.__inkharborSplash = { start: 0, reduced: false, skip: false, skipped: false, ...clock };
    run(splashScript);
  }

  const hint = () => document.getElementById('splash-hint')?.textContent;

  it.each([
    ['uz', 'O\u2018tkazib yuborish uchun istalgan tugmani bosing'],
    ['ru', 'Нажмите любую клавишу, чтобы пропустить'],
    ['en', 'Press any key to skip'],
    ['fr', 'O\u2018tkazib yuborish uchun istalgan tugmani bosing'],
  ])('shows the hint for %s', (lang, text) => {
    start({}, lang);
    expect(hint()).toBe(text);
  });

  it('shows no hint and the still picture with reduced motion', () => {
    start({ reduced: true }, 'en');
    expect(hint()).toBe('');
    expect(document.getElementById('splash')?.classList.contains('still')).toBe(true);
  });

  it('skips on the first key press, which still reaches the page', () => {
    start();
    const pageHandler = vi.fn();
    document.body.addEventListener('keydown', pageHandler);
    const press = new KeyboardEvent('keydown', { key: 'a', bubbles: true, cancelable: true });
    document.body.dispatchEvent(press);
    document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'b', bubbles: true }));
    expect(window.__inkharborSplash?.skipped).toBe(true);
    expect(skipEvents).toBe(1);
    expect(pageHandler).toHaveBeenCalledTimes(2);
    expect(press.defaultPrevented).toBe(false);
  });

  it('sees the key before a page handler that stops it', () => {
    start();
    document.body.addEventListener('keydown', (event) => event.stopPropagation());
    document.body.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true }));
    expect(skipEvents).toBe(1);
  });

  it('skips on a pointer press on the splash', () => {
    start();
    document.getElementById('splash')?.dispatchEvent(new Event('pointerdown'));
    expect(window.__inkharborSplash?.skipped).toBe(true);
    expect(skipEvents).toBe(1);
  });

  it('tells the host that the page is ready', () => {
    const invoke = vi.fn(async () => null);
    window.__inkharborHost = { invoke, windowOp: async () => null, bytesEndpoint: '/b' };
    start();
    expect(invoke).toHaveBeenCalledExactlyOnceWith('app_ready', {});
  });

  it.each([
    ['rejects', () => Promise.reject(new Error('refused'))],
    [
      'throws',
      () => {
        throw new Error('refused');
      },
    ],
  ])('goes on when the host call %s', async (_case, invoke) => {
    window.__inkharborHost = { invoke, windowOp: async () => null, bytesEndpoint: '/b' };
    expect(() => start({}, 'en')).not.toThrow();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(hint()).toBe('Press any key to skip');
  });

  it('works without a host', () => {
    expect(() => start()).not.toThrow();
  });
});
