import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeDesktop } from './fake-desktop';
import { defaultPrefs, PREFS_KEY } from './prefs-record';
import { applyPrefs, prefsStore, updatePrefs } from './prefs-store';
import { followDesktopColourScheme, toggleTheme } from './theme';

const root = document.documentElement;

beforeEach(() => {
  prefsStore.set({ ...defaultPrefs });
  localStorage.clear();
  root.removeAttribute('data-theme');
});

function stored(): unknown {
  return JSON.parse(localStorage.getItem(PREFS_KEY) ?? 'null');
}

describe('updatePrefs', () => {
  it('stores the whole record and applies it to the document', () => {
    fakeDesktop(false);
    updatePrefs({ theme: 'dark', font: 'book', fontSize: 21, reducedMotion: true });
    expect(stored()).toEqual({
      ...defaultPrefs,
      theme: 'dark',
      font: 'book',
      fontSize: 21,
      reducedMotion: true,
    });
    expect(root.getAttribute('data-theme')).toBe('dark');
    expect(root.getAttribute('data-font')).toBe('book');
    expect(root.getAttribute('data-motion')).toBe('reduced');
    expect(root.style.getPropertyValue('--manuscript-size')).toBe('21px');
  });

  it('writes back fields it does not know', () => {
    prefsStore.set({ ...defaultPrefs, ...{ experiment: 'on' } });
    updatePrefs({ spellcheck: false });
    expect(stored()).toMatchObject({ experiment: 'on', spellcheck: false });
  });

  it('still applies the change when the storage refuses to write', () => {
    fakeDesktop(false);
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    expect(() => updatePrefs({ theme: 'dark' })).not.toThrow();
    expect(prefsStore.get().theme).toBe('dark');
    expect(root.getAttribute('data-theme')).toBe('dark');
  });
});

describe('applyPrefs', () => {
  it('leaves an unchanged theme attribute alone and clears reduced motion', () => {
    fakeDesktop(true);
    root.setAttribute('data-theme', 'dark');
    root.setAttribute('data-motion', 'reduced');
    const setAttribute = vi.spyOn(root, 'setAttribute');
    applyPrefs();
    expect(setAttribute).not.toHaveBeenCalledWith('data-theme', expect.anything());
    expect(root.getAttribute('data-motion')).toBe('');
  });
});

describe('toggleTheme', () => {
  it.each([
    ['system', true, 'light'],
    ['system', false, 'dark'],
    ['dark', false, 'light'],
    ['light', true, 'dark'],
  ] as const)('from %s on a dark desktop (%s) sets %s', (theme, dark, next) => {
    fakeDesktop(dark);
    prefsStore.set({ ...defaultPrefs, theme });
    toggleTheme();
    expect(prefsStore.get().theme).toBe(next);
  });
});

describe('following the desktop colour scheme', () => {
  it('re-themes the page while the theme is system', () => {
    const desktop = fakeDesktop(false);
    const stop = followDesktopColourScheme();
    applyPrefs();
    desktop.switchTo('dark');
    expect(root.getAttribute('data-theme')).toBe('dark');
    desktop.switchTo('light');
    expect(root.getAttribute('data-theme')).toBe('light');
    stop();
  });

  it('leaves an explicit theme alone', () => {
    const desktop = fakeDesktop(false);
    const stop = followDesktopColourScheme();
    updatePrefs({ theme: 'light' });
    desktop.switchTo('dark');
    expect(root.getAttribute('data-theme')).toBe('light');
    stop();
  });
});
