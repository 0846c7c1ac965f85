export const LIBRARY_KEY = 'writer.library.v2';
export const OLD_DOCUMENTS_KEY = 'writer.documents.v1';

/**
 * Reads the library text that the browser preview keeps in local storage. An older plain list
 * of documents is handed over wrapped as a version-1 library, which the library reader accepts;
 * that older key is only ever read, so the first save leaves it as it was.
 */
export async function loadPreviewLibrary(storage: Storage = localStorage): Promise<string | null> {
  const current = storage.getItem(LIBRARY_KEY);
  if (current !== null) return current;
  const older = storage.getItem(OLD_DOCUMENTS_KEY);
  if (older === null) return null;
  const documents: unknown = JSON.parse(older);
  return JSON.stringify({ format: 'writer.library', version: 1, documents });
}

/**
 * Keeps the stored library text under a key of its own that no save touches, named with the
 * moment it was kept, and answers that key; null when no library text is stored.
 */
export async function keepPreviewLibraryAside(
  storage: Storage = localStorage,
  now: Date = new Date(),
): Promise<string | null> {
  const current = storage.getItem(LIBRARY_KEY);
  if (current === null) return null;
  const key = `writer.library.unreadable-${now.toISOString()}.v2`;
  storage.setItem(key, current);
  return key;
}

/** Writes the library text; a full storage rejects, which the library reports as a failed save. */
export async function savePreviewLibrary(
  contents: string,
  storage: Storage = localStorage,
): Promise<void> {
  storage.setItem(LIBRARY_KEY, contents);
}
