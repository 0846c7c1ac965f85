import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { HostBridge } from './bridge-types';
import { previewBootRecord } from './preview-bridge';

// Without a host interface at load time the bridge runs in browser-preview mode.
async function loadPreviewBridge() {
  delete window.__inkharborHost;
  vi.resetModules();
  return import('./host-bridge');
}

let bridge: HostBridge;

beforeEach(async () => {
  localStorage.clear();
  bridge = (await loadPreviewBridge()).hostBridge;
});

describe('hostBridge in browser-preview mode', () => {
  it('reports preview mode', async () => {
    expect((await loadPreviewBridge()).isHostMode).toBe(false);
  });

  it('boots with the fixed record of the browser', async () => {
    await expect(bridge.boot()).resolves.toEqual({
      version: '2.0.0',
      platform: 'web',
      os: expect.stringMatching(/^(Windows|Linux)$/),
      arch: 'x86_64',
      data_dir: 'Browser storage',
      library_path: 'localStorage \u203a writer.library.v2',
      open_path: null,
      centre_address: null,
    });
  });

  it.each([
    ['Mozilla/5.0 (Windows NT 10.0; Win64; x64)', 'Windows'],
    ['Mozilla/5.0 (X11; Linux x86_64)', 'Linux'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)', 'Linux'],
  ])('names the system of %s as %s', (userAgent, os) => {
    expect(previewBootRecord(userAgent).os).toBe(os);
  });

  it.each(['openDataDir', 'ready'] as const)('%s does nothing and resolves', async (name) => {
    await expect(bridge[name]()).resolves.toBeUndefined();
  });

  it('cannot read a manuscript by path', async () => {
    await expect(bridge.readWriter('/home/a.writer')).rejects.toThrow(new Error('not_available'));
  });

  it('opens an address in a new tab without opener and referrer', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await bridge.openUrl('https://example.org/help');
    expect(open).toHaveBeenCalledExactlyOnceWith(
      'https://example.org/help',
      '_blank',
      'noopener,noreferrer',
    );
  });
});

describe('library in browser-preview mode', () => {
  const olderDocuments = [{ id: 'a', title: 'Old essay', type: 'essay' }];

  it('loads nothing when neither key is present', async () => {
    await expect(bridge.loadLibrary()).resolves.toBeNull();
  });

  it('prefers the current library over older documents', async () => {
    localStorage.setItem('writer.library.v2', 'current text');
    localStorage.setItem('writer.documents.v1', JSON.stringify(olderDocuments));
    await expect(bridge.loadLibrary()).resolves.toBe('current text');
  });

  it('hands older documents over as a version-1 library and leaves them untouched', async () => {
    const olderText = JSON.stringify(olderDocuments);
    localStorage.setItem('writer.documents.v1', olderText);

    const loaded = await bridge.loadLibrary();
    expect(JSON.parse(loaded ?? '')).toEqual({
      format: 'writer.library',
      version: 1,
      documents: olderDocuments,
    });

    await bridge.saveLibrary('{"format":"writer.library","version":2}');
    expect(localStorage.getItem('writer.library.v2')).toBe(
      '{"format":"writer.library","version":2}',
    );
    expect(localStorage.getItem('writer.documents.v1')).toBe(olderText);
    await expect(bridge.loadLibrary()).resolves.toBe('{"format":"writer.library","version":2}');
  });

  it('rejects a load of unparsable older documents', async () => {
    localStorage.setItem('writer.documents.v1', '[{broken');
    await expect(bridge.loadLibrary()).rejects.toBeInstanceOf(SyntaxError);
  });

  it('keeps the stored text aside under a key of its own, which saves leave alone', async () => {
    localStorage.setItem('writer.library.v2', 'not a library');
    const key = await bridge.keepLibraryAside();
    expect(key).toMatch(/^writer\.library\.unreadable-\d{4}-\d\d-\d\dT.+\.v2$/);
    await bridge.saveLibrary('[]');
    expect(localStorage.getItem(key ?? '')).toBe('not a library');
  });

  it('keeps nothing when no library is stored', async () => {
    await expect(bridge.keepLibraryAside()).resolves.toBeNull();
  });

  it('rejects a save when the storage is full', async () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    await expect(bridge.saveLibrary('text')).rejects.toThrow('full');
  });
});

describe('downloads in browser-preview mode', () => {
  let offered: { name: string; address: string; blob: Blob }[];

  beforeEach(() => {
    vi.useFakeTimers();
    offered = [];
    const blobs = new Map<string, Blob>();
    // jsdom has no blob addresses; a subclass keeps the real URL untouched for other tests.
    class BlobAddresses extends URL {
      static createObjectURL = vi.fn((blob: Blob) => {
        const address = `blob:preview/${blobs.size}`;
        blobs.set(address, blob);
        return address;
      });
      static revokeObjectURL = vi.fn();
    }
    vi.stubGlobal('URL', BlobAddresses);
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      expect(this.isConnected).toBe(true);
      offered.push({ name: this.download, address: this.href, blob: blobs.get(this.href)! });
    });
  });

  afterEach(() => vi.useRealTimers());

  it('offers text under a safe name and returns that bare name', async () => {
    const name = await bridge.saveText('txt', ' Cities/Villages: why? ', 'Body', {
      title: 'Save',
      label: 'Text',
      reveal: true,
    });
    expect(name).toBe('Cities Villages why.txt');
    expect(name).not.toMatch(/[/\\]/);
    expect(offered).toHaveLength(1);
    expect(offered[0].name).toBe('Cities Villages why.txt');
    expect(await offered[0].blob.text()).toBe('Body');
    expect(document.querySelector('a[download]')).toBeNull();
  });

  it.each([
    ['writer', 'application/json'],
    ['pdf', 'application/pdf'],
    ['html', 'text/html;charset=utf-8'],
    ['txt', 'text/plain;charset=utf-8'],
  ] as const)('gives a %s file the media type %s', async (kind, type) => {
    await bridge.saveText(kind, 'Essay', 'x', { title: '', label: '' });
    expect(offered[0].blob.type).toBe(type);
  });

  it('offers bytes unchanged', async () => {
    const name = await bridge.saveBytes('pdf', 'Report', new Uint8Array([1, 2, 255]), {
      title: '',
      label: '',
    });
    expect(name).toBe('Report.pdf');
    expect(new Uint8Array(await offered[0].blob.arrayBuffer())).toEqual(
      new Uint8Array([1, 2, 255]),
    );
  });

  it('releases the blob address four seconds later', async () => {
    await bridge.saveText('txt', 'Essay', 'x', { title: '', label: '' });
    vi.advanceTimersByTime(3999);
    expect(URL.revokeObjectURL).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(URL.revokeObjectURL).toHaveBeenCalledExactlyOnceWith(offered[0].address);
  });
});

describe('file picker in browser-preview mode', () => {
  /** Makes the next file chooser answer with `files`, or be cancelled when `files` is null. */
  function answerChooser(files: File[] | null) {
    const chosen: HTMLInputElement[] = [];
    vi.spyOn(HTMLInputElement.prototype, 'click').mockImplementation(function (
      this: HTMLInputElement,
    ) {
      chosen.push(this);
      if (files === null) return void this.dispatchEvent(new Event('cancel'));
      Object.defineProperty(this, 'files', { value: files });
      this.dispatchEvent(new Event('change'));
    });
    return chosen;
  }

  it('resolves with the chosen file name and its text', async () => {
    const chosen = answerChooser([new File(['{"format":"writer.manuscript"}'], 'Essay.writer')]);
    await expect(bridge.openWriter({ title: 'Open', label: 'Manuscripts' })).resolves.toEqual({
      path: 'Essay.writer',
      text: '{"format":"writer.manuscript"}',
    });
    expect(chosen[0].type).toBe('file');
    expect(chosen[0].accept).toBe('.writer,application/json');
  });

  it('resolves with null when the chooser is cancelled', async () => {
    answerChooser(null);
    await expect(bridge.openWriter({ title: 'Open', label: 'Manuscripts' })).resolves.toBeNull();
  });
});
