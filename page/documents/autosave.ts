import { scheduleAutosave } from './autosave-timer';
import { saveLibrary } from './library-save';
import { libraryLoaded, libraryState } from './library-stores';

function saveQuietly(): void {
  // A failed autosave is shown by the save state; the next change or explicit save retries.
  void saveLibrary();
}

/**
 * Saves the library a short pause after every change, once the first load has finished.
 * Returns a function that stops watching.
 */
export function startAutosave(): () => void {
  return libraryState.subscribe(() => {
    if (libraryLoaded.get()) scheduleAutosave(saveQuietly);
  });
}
