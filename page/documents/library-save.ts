import { hostBridge } from '../foundation/host-bridge';
import { cancelAutosave } from './autosave-timer';
import type { LibraryDocument } from './document-record';
import { libraryContentText, stampLibraryText } from './library-text';
import { libraryState, setSaveState } from './library-stores';
import { isLinkedWriteDue, rememberLinkedWrite } from './linked-writes';
import { manuscriptText } from './manuscript-text';

export type SaveOutcome = { readonly ok: true } | { readonly ok: false; readonly error: unknown };

// The documents and activity of the last library text the host accepted while this page ran.
// The moment stamped into each text is left out of the comparison, or no two texts would ever
// be the same.
let lastAcceptedContent: string | null = null;

/** Forgets the last accepted text, as a new start of the page does. */
export function forgetAcceptedLibrary(): void {
  lastAcceptedContent = null;
}

/**
 * Saves the library now: its text to the host unless the host already holds the same
 * documents and activity, then each linked file whose document changed since its file was last
 * written. A failure shows in the save state and is answered, never thrown. A library text the
 * host refused stops the save; a linked file that cannot be written does not keep the other
 * linked files behind, since a file whose folder is gone would otherwise hold them back on
 * every later save.
 */
export async function saveLibrary(): Promise<SaveOutcome> {
  cancelAutosave();
  const { documents } = libraryState.get();
  const content = libraryContentText(libraryState.get());
  const needsLibrary = content !== lastAcceptedContent;
  // A linked file whose write failed is still due although the library text was accepted, so
  // the next save writes it even when nothing else changed.
  const linked = documents.filter(isLinkedWriteDue);
  if (!needsLibrary && linked.length === 0) return { ok: true };
  setSaveState('saving');
  try {
    if (needsLibrary) {
      await hostBridge.saveLibrary(stampLibraryText(content));
      lastAcceptedContent = content;
    }
  } catch (error) {
    return saveFailed(error);
  }
  const failures = await writeLinkedFiles(linked);
  if (failures.length > 0) return saveFailed(failures[0]);
  setSaveState('saved');
  return { ok: true };
}

/** Writes each linked file in turn; answers the failures, in library order. */
async function writeLinkedFiles(documents: readonly LibraryDocument[]): Promise<unknown[]> {
  const failures: unknown[] = [];
  for (const document of documents) {
    try {
      await hostBridge.writeLinked(document.filePath!, manuscriptText(document));
      rememberLinkedWrite(document.id, document.updatedAt);
    } catch (error) {
      failures.push(error);
    }
  }
  return failures;
}

function saveFailed(error: unknown): SaveOutcome {
  console.error('Autosave failed', error);
  setSaveState('error');
  return { ok: false, error };
}

/** Saves the library at once; rejects with the failure when the save failed. */
export async function saveLibraryNow(): Promise<void> {
  const outcome = await saveLibrary();
  if (!outcome.ok) throw outcome.error;
}
