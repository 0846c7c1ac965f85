import { hostBridge } from '../foundation/host-bridge';
import { createStore } from '../foundation/store';

/**
 * The shell's view of the document library. The library itself (its store, autosave and
 * normalization) is written elsewhere and installs its operations here with
 * `installLibraryHooks` when its module loads; the shell only ever calls through `libraryHooks`,
 * so it never has to know whether the full library is present.
 */
export interface LibraryHooks {
  /** Loads the library text from the host into memory. Never rejects. */
  restoreLibrary(): Promise<void>;
  /** Saves the library to the host at once; rejects when the save failed. */
  saveLibraryNow(): Promise<void>;
}

/** The number of documents in the library, for the sidebar's drafts count. */
export const libraryDocumentCount = createStore(0);

// Until the library is installed, the text loaded at start is kept as it came and is the only
// thing a save may write back: the page must never replace the user's library with anything it
// did not read from it.
let loadedText: string | null = null;

const interimHooks: LibraryHooks = {
  async restoreLibrary() {
    try {
      loadedText = await hostBridge.loadLibrary();
    } catch (failure) {
      console.error('The library could not be read', failure);
    }
  },
  async saveLibraryNow() {
    if (loadedText !== null) await hostBridge.saveLibrary(loadedText);
  },
};

export const libraryHooks: LibraryHooks = { ...interimHooks };

/** Replaces the interim operations with the library's own. */
export function installLibraryHooks(hooks: Partial<LibraryHooks>): void {
  Object.assign(libraryHooks, hooks);
}
