// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { correctPrefs, defaultPrefs, loadPrefs, PREFS_KEY } from './prefs-record';

function storageWith(text: string | null) {
  return { getItem: (key: string) => (key === PREFS_KEY ? text : null) };
}

describe('loading the preferences', () => {
  it.each([
    [30, 24],
    [10, 15],
    ['abc', 19],
    [0, 19],
    ['', 19],
    [null, 19],
    ['17', 17],
    [16.5, 16.5],
  ])('loads a stored fontSize of %j as %j', (stored, loaded) => {
    expect(correctPrefs({ fontSize: stored }).fontSize).toBe(loaded);
  });

  it.each([
    ['lang', 'de', 'uz'],
    ['lang', 'ru', 'ru'],
    ['theme', 'sepia', 'system'],
    ['theme', 'dark', 'dark'],
    ['font', 'comic', 'serif'],
    ['font', 'sans', 'sans'],
  ])('loads a stored %s of %j as %j', (field, stored, loaded) => {
    expect(correctPrefs({ [field]: stored })).toMatchObject({ [field]: loaded });
  });

  it('takes the other fields as stored, without correcting them', () => {
    const stored = { spellcheck: 'no', defaultMode: 'deep', centreAddress: 42 };
    expect(correctPrefs(stored)).toMatchObject(stored);
  });

  it('keeps fields it does not know, so they are written back unchanged', () => {
    const prefs = correctPrefs({ theme: 'dark', sidebarWidth: 300, future: { a: [1] } });
    expect(JSON.parse(JSON.stringify(prefs))).toEqual({
      ...defaultPrefs,
      theme: 'dark',
      sidebarWidth: 300,
      future: { a: [1] },
    });
  });

  it.each([
    ['nothing stored', null],
    ['unparsable text', '{"theme":'],
    ['a JSON null', 'null'],
    ['a JSON number', '7'],
    ['a JSON list', '["dark"]'],
  ])('gives the defaults for %s', (_case, text) => {
    expect(loadPrefs(storageWith(text))).toEqual(defaultPrefs);
  });

  it('gives the defaults when the storage cannot be read', () => {
    const refusing = {
      getItem: () => {
        throw new Error('denied');
      },
    };
    expect(loadPrefs(refusing)).toEqual(defaultPrefs);
    expect(loadPrefs(null)).toEqual(defaultPrefs);
  });

  it('reads a stored record over the defaults', () => {
    const text = JSON.stringify({ lang: 'en', reducedMotion: true });
    expect(loadPrefs(storageWith(text))).toEqual({
      ...defaultPrefs,
      lang: 'en',
      reducedMotion: true,
    });
  });
});
