import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { catalogStore } from '../i18n/catalog-store';
import { setLanguage } from '../i18n/set-language';
import { runToastAction, toasts } from '../ui/toast-store';
import { libraryLoaded, libraryState, saveState } from './library-stores';
import { emptyLibrary } from './library-text';
import { restoreLibrary } from './restore-library';

const host = vi.hoisted(() => ({
  loadLibrary: vi.fn<() => Promise<string | null>>(),
  keepLibraryAside: vi.fn<() => Promise<string | null>>(),
  openDataDir: vi.fn(async () => {}),
}));

const KEPT = 'writer-library.unreadable-2025-03-14T09-30-05.json';

vi.mock('../foundation/host-bridge', () => ({ hostBridge: host, isHostMode: true }));

beforeEach(async () => {
  await setLanguage('en');
  toasts.set([]);
  libraryState.set(emptyLibrary);
  libraryLoaded.set(false);
  host.keepLibraryAside.mockReset().mockResolvedValue(KEPT);
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

afterEach(() => {
  toasts.set([]);
});

describe('restoreLibrary', () => {
  it('fills the library from the host’s text and marks it loaded', async () => {
    host.loadLibrary.mockResolvedValue('[{"id":"a","content":"<p>one</p>"}]');
    await restoreLibrary();
    expect(libraryState.get().documents.map((document) => document.id)).toEqual(['a']);
    expect(libraryLoaded.get()).toBe(true);
    expect(toasts.get()).toEqual([]);
    expect(host.keepLibraryAside).not.toHaveBeenCalled();
  });

  it('starts empty when there is no library yet', async () => {
    host.loadLibrary.mockResolvedValue(null);
    await restoreLibrary();
    expect(libraryState.get()).toEqual(emptyLibrary);
    expect(libraryLoaded.get()).toBe(true);
    expect(saveState.get().state).toBe('idle');
  });

  it.each([
    ['a failed load', () => host.loadLibrary.mockRejectedValue('io error'), 'io error'],
    [
      'text that does not parse',
      () => host.loadLibrary.mockResolvedValue('{"documents": ['),
      expect.any(SyntaxError),
    ],
    ['a JSON scalar', () => host.loadLibrary.mockResolvedValue('42'), expect.any(Error)],
    [
      'documents none of which can be read',
      () => host.loadLibrary.mockResolvedValue('[{"title":"essay"}]'),
      expect.any(Error),
    ],
  ])(
    'keeps the file aside after %s, then goes on empty and names it',
    async (_case, arrange, error) => {
      arrange();
      host.keepLibraryAside.mockImplementation(async () => {
        // The file is kept before autosave can replace it.
        expect(libraryLoaded.get()).toBe(false);
        return KEPT;
      });
      await restoreLibrary();
      expect(host.keepLibraryAside).toHaveBeenCalledTimes(1);
      expect(libraryState.get()).toEqual(emptyLibrary);
      expect(libraryLoaded.get()).toBe(true);
      expect(saveState.get().state).toBe('error');
      expect(console.error).toHaveBeenCalledWith('The library could not be read', error);
      const [toast] = toasts.get();
      expect(toast).toMatchObject({
        tone: 'error',
        message: `Your library could not be read. It was kept aside in the data folder as ${KEPT}.`,
        action: { label: 'Show folder' },
      });
      expect(toast.ms).toBeGreaterThan(24 * 3600 * 1000);
      runToastAction(toast);
      expect(host.openDataDir).toHaveBeenCalled();
    },
  );

  it.each([
    ['there was nothing to keep', () => host.keepLibraryAside.mockResolvedValue(null)],
    ['keeping it failed', () => host.keepLibraryAside.mockRejectedValue('Permission denied')],
  ])('says nothing of a kept file when %s', async (_case, arrange) => {
    host.loadLibrary.mockRejectedValue('io error');
    arrange();
    await restoreLibrary();
    expect(libraryLoaded.get()).toBe(true);
    expect(toasts.get()[0].message).toBe('Your library could not be read.');
  });

  it('waits for the first catalog before it tells the writer', async () => {
    catalogStore.set(null);
    host.loadLibrary.mockRejectedValue('io error');
    await restoreLibrary();
    expect(toasts.get()).toEqual([]);
    await setLanguage('ru');
    expect(toasts.get()[0].message).toMatch(/библиотеку/);
  });
});
