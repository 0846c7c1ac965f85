import type { BootRecord, HostBridge } from './bridge-types';
import { callCentreFromBrowser } from './preview-centre';
import { downloadInBrowser } from './preview-download';
import { pickManuscriptInBrowser } from './preview-file-picker';
import {
  LIBRARY_KEY,
  keepPreviewLibraryAside,
  loadPreviewLibrary,
  savePreviewLibrary,
} from './preview-library';

async function nothing(): Promise<void> {}

/** The boot record of a page that runs in an ordinary browser, without a host. */
export function previewBootRecord(userAgent: string = navigator.userAgent): BootRecord {
  return {
    version: '2.0.0',
    platform: 'web',
    os: userAgent.includes('Windows') ? 'Windows' : 'Linux',
    arch: 'x86_64',
    data_dir: 'Browser storage',
    library_path: `localStorage \u203a ${LIBRARY_KEY}`,
    open_path: null,
    centre_address: null,
  };
}

/**
 * The bridge of the browser preview: local storage stands in for the library file, downloads and
 * the file chooser stand in for the dialogs, and operations that need a desktop do nothing.
 */
export function createPreviewBridge(): HostBridge {
  return {
    boot: async () => previewBootRecord(),
    loadLibrary: () => loadPreviewLibrary(),
    saveLibrary: (contents) => savePreviewLibrary(contents),
    keepLibraryAside: () => keepPreviewLibraryAside(),
    openDataDir: nothing,
    saveText: async (kind, name, text) => downloadInBrowser(kind, name, text),
    saveBytes: async (kind, name, bytes) => downloadInBrowser(kind, name, bytes),
    openWriter: () => pickManuscriptInBrowser(),
    // A document path cannot be opened without a host.
    readWriter: () => Promise.reject(new Error('not_available')),
    writeLinked: nothing,
    reveal: nothing,
    openUrl: async (url) => {
      window.open(url, '_blank', 'noopener,noreferrer');
    },
    centre: (method, url, options) => callCentreFromBrowser(method, url, options),
    ready: nothing,
  };
}
