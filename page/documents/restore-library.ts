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

/**
 * Loads the library from the host into memory, once at start. When it cannot be read the page
 * goes on with an empty library: the host has kept the unreadable file aside before anything
 * is saved over it, and the writer is told where. Never rejects.
 */
export async function restoreLibrary(): Promise<void> {
  const reading = await readStoredLibrary();
  if (reading.ok) libraryState.set(reading.library);
  else {
    console.error('The library could not be read', reading.error);
    setSaveState('error');
    announceUnreadableLibrary();
  }
  libraryLoaded.set(true);
}
