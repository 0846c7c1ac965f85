import { hostBridge } from '../foundation/host-bridge';
import { emptyLibrary, libraryFromText, type LibraryReading } from './library-text';
import { libraryLoaded, libraryState, setSaveState } from './library-stores';
import { announceUnreadableLibrary } from './unreadable-library-toast';

async function readStoredLibrary(): Promise<LibraryReading> {
  let text: string | null;
  try {
    text = await hostBridge.loadLibrary();
  } catch (error) {
    return { ok: false, error };
  }
  return text === null ? { ok: true, library: emptyLibrary } : libraryFromText(text);
}

/** Asks the host to keep the stored library aside: the name it was kept under, or null. */
async function keepStoredLibraryAside(): Promise<string | null> {
  try {
    return await hostBridge.keepLibraryAside();
  } catch (error) {
    console.error('The library could not be kept aside', error);
    return null;
  }
}

/**
 * Loads the library from the host into memory, once at start. When it cannot be read the page
 * goes on with an empty library, but only after the host has kept the stored file aside, so
 * that no save replaces it; the writer is told under which name it was kept. Never rejects.
 */
export async function restoreLibrary(): Promise<void> {
  const reading = await readStoredLibrary();
  if (reading.ok) libraryState.set(reading.library);
  else {
    console.error('The library could not be read', reading.error);
    setSaveState('error');
    announceUnreadableLibrary(await keepStoredLibraryAside());
  }
  libraryLoaded.set(true);
}
