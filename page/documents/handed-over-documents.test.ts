import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { catalogStore, type CatalogState } from '../i18n/catalog-store';
import { setLanguage } from '../i18n/set-language';
import { listenForHandedOverDocuments, OPEN_DOCUMENT_EVENT } from './handed-over-documents';
import { libraryLoaded } from './library-stores';

let catalog: CatalogState;
const open = vi.fn(async (_path: string) => {});
let stop = () => {};

/** Hands over the detail as the host does; answers whether the page left the event untaken. */
const handOver = (detail: unknown) =>
  window.dispatchEvent(new CustomEvent(OPEN_DOCUMENT_EVENT, { detail, cancelable: true }));
const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

beforeAll(async () => {
  await setLanguage('en');
  catalog = catalogStore.get()!;
});

beforeEach(() => {
  open.mockClear();
  stop = listenForHandedOverDocuments(open);
});

afterEach(() => {
  stop();
  libraryLoaded.set(true);
  catalogStore.set(catalog);
});

describe('documents handed over by a later start', () => {
  it('opens the path the host hands over', async () => {
    libraryLoaded.set(true);
    expect(handOver('/home/a/My essay.writer')).toBe(false);
    await settled();
    expect(open).toHaveBeenCalledWith('/home/a/My essay.writer');
  });

  it.each([[null], [''], [42], [{ path: '/x.writer' }]])(
    'ignores the detail %j',
    async (detail) => {
      expect(handOver(detail)).toBe(true);
      await settled();
      expect(open).not.toHaveBeenCalled();
    },
  );

  it('waits until the library and a catalog are loaded', async () => {
    libraryLoaded.set(false);
    catalogStore.set(null);
    expect(handOver('/home/a/early.writer')).toBe(false);
    await settled();
    libraryLoaded.set(true);
    await settled();
    expect(open).not.toHaveBeenCalled();
    catalogStore.set(catalog);
    await settled();
    expect(open).toHaveBeenCalledWith('/home/a/early.writer');
  });

  it('leaves the event untaken once it has stopped listening', () => {
    stop();
    expect(handOver('/home/a/later.writer')).toBe(true);
  });
});
