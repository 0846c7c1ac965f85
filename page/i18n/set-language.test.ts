import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Catalog } from './catalog-types';
import type { LanguageCode } from './languages';

// Each case starts from a page on which no catalog has been loaded yet.
async function freshModules() {
  const [{ setLanguage }, { currentLanguage, messages }, { catalogStore }] = await Promise.all([
    import('./set-language'),
    import('./current'),
    import('./catalog-store'),
  ]);
  return { setLanguage, currentLanguage, messages, catalogStore };
}

beforeEach(() => {
  vi.resetModules();
  document.documentElement.lang = '';
});

afterEach(() => {
  vi.doUnmock('./load-catalog');
});

describe('before any catalog is loaded', () => {
  it('reports Uzbek and has no catalog', async () => {
    const { currentLanguage, messages, catalogStore } = await freshModules();
    expect(currentLanguage()).toBe('uz');
    expect(catalogStore.get()).toBeNull();
    expect(() => messages()).toThrow(/setLanguage/);
  });
});

describe('setLanguage', () => {
  it.each<[LanguageCode, string]>([
    ['uz', 'hozirgina'],
    ['ru', 'только что'],
    ['en', 'just now'],
  ])('puts %s into the store and the document', async (code, justNow) => {
    const { setLanguage, currentLanguage, messages, catalogStore } = await freshModules();
    await expect(setLanguage(code)).resolves.toBe(true);
    expect(currentLanguage()).toBe(code);
    expect(messages().common.justNow).toBe(justNow);
    expect(catalogStore.get()?.lang).toBe(code);
    expect(document.documentElement.lang).toBe(code);
  });

  it('keeps a catalog once loaded and gives the same one back', async () => {
    const { setLanguage, messages } = await freshModules();
    await setLanguage('ru');
    const russian = messages();
    await setLanguage('en');
    await setLanguage('ru');
    expect(messages()).toBe(russian);
  });

  it('notifies nobody when the language is set again to itself', async () => {
    const { setLanguage, catalogStore } = await freshModules();
    await setLanguage('en');
    const listener = vi.fn();
    catalogStore.subscribe(listener);
    await setLanguage('en');
    expect(listener).not.toHaveBeenCalled();
  });
});

describe('setLanguage with a controlled loader', () => {
  function deferred() {
    let resolve!: (catalog: Catalog) => void;
    let reject!: (reason: unknown) => void;
    const promise = new Promise<Catalog>((res, rej) => {
      resolve = res;
      reject = rej;
    });
    return { promise, resolve, reject };
  }

  function fakeCatalog(justNow: string): Catalog {
    return { common: { justNow } } as unknown as Catalog;
  }

  it('lets the last call win when an earlier catalog arrives later', async () => {
    const pending = { ru: deferred(), en: deferred() };
    vi.doMock('./load-catalog', () => ({
      loadCatalog: (code: 'ru' | 'en') => pending[code].promise,
    }));
    const { setLanguage, currentLanguage } = await freshModules();
    const toRussian = setLanguage('ru');
    const toEnglish = setLanguage('en');
    pending.en.resolve(fakeCatalog('just now'));
    await toEnglish;
    pending.ru.resolve(fakeCatalog('только что'));
    await toRussian;
    expect(currentLanguage()).toBe('en');
    expect(document.documentElement.lang).toBe('en');
  });

  it('resolves false and changes nothing when the catalog cannot be loaded', async () => {
    vi.doMock('./load-catalog', () => ({
      loadCatalog: (code: LanguageCode) =>
        code === 'ru' ? Promise.reject(new Error('gone')) : Promise.resolve(fakeCatalog('x')),
    }));
    const { setLanguage, currentLanguage } = await freshModules();
    await setLanguage('en');
    await expect(setLanguage('ru')).resolves.toBe(false);
    expect(currentLanguage()).toBe('en');
    expect(document.documentElement.lang).toBe('en');
  });
});
