import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { catalogStore } from '../i18n/catalog-store';
import { setLanguage } from '../i18n/set-language';
import { runToastAction, toasts } from '../ui/toast-store';
import { libraryLoaded, libraryState, saveState } from './library-stores';
import { emptyLibrary } from './library-text';
import { restoreLibrary } from './restore-library';

const host = vi.hoisted(() => ({
  loadLibrary: vi.fn<() => Promise<string | null>>(),
  openDataDir: vi.fn(async () => {}),
}));

vi.mock('../foundation/host-bridge', () => ({ hostBridge: host, isHostMode: true }));

beforeEach(async () => {
  await setLanguage('en');
  toasts.set([]);
  libraryState.set(emptyLibrary);
  libraryLoaded.set(false);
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
  ])('goes on empty after %s and says where the file was kept', async (_case, arrange, error) => {
    arrange();
    await restoreLibrary();
    expect(libraryState.get()).toEqual(emptyLibrary);
    expect(libraryLoaded.get()).toBe(true);
    expect(saveState.get().state).toBe('error');
    expect(console.error).toHaveBeenCalledWith('The library could not be read', error);
    const [toast] = toasts.get();
    expect(toast).toMatchObject({
      tone: 'error',
      message: 'Your library could not be read. It was kept aside in the data folder.',
      action: { label: 'Show folder' },
    });
    expect(toast.ms).toBeGreaterThan(24 * 3600 * 1000);
    runToastAction(toast);
    expect(host.openDataDir).toHaveBeenCalled();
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
