import { isRawObject } from '../assessment/raw-values';
import { parseWellFormedJson } from '../foundation/well-formed';
import type { Activity, Library, LibraryDocument } from './document-record';
import { normalizeDocument } from './normalize-document';

export const LIBRARY_FORMAT = 'writer.library';
export const LIBRARY_VERSION = 2;

export const emptyLibrary: Library = { documents: [], activity: {} };

/** A library read from its text, or why it could not be read. */
export type LibraryReading =
  | { readonly ok: true; readonly library: Library }
  | { readonly ok: false; readonly error: unknown };

/**
 * The library made of a stored list of documents, each normalized and those that cannot be left
 * out. A list that holds documents of which none can be read, or documents that are not a list,
 * would leave the page empty: like text that does not parse, that is reported, so the file is
 * kept aside before the first save replaces it.
 */
function libraryOf(list: unknown, activity: Activity, now: number): LibraryReading {
  if (list === undefined) return { ok: true, library: { documents: [], activity } };
  if (!Array.isArray(list)) return { ok: false, error: new Error('not_a_library') };
  const documents: LibraryDocument[] = [];
  for (const item of list) {
    const record = normalizeDocument(item, now);
    if (record) documents.push(record);
  }
  if (list.length > 0 && documents.length === 0)
    return { ok: false, error: new Error('no_readable_documents') };
  return { ok: true, library: { documents, activity } };
}

/**
 * Reads library text of any version: a bare list of documents (with no activity), or an
 * object with `documents` and `activity`. Text that does not parse, parses to neither a list
 * nor an object, or holds documents none of which can be read, is not a library and is
 * reported rather than read as an empty one. Every string is made well-formed, since another
 * program may have written half of a character.
 */
export function libraryFromText(text: string, now: number = Date.now()): LibraryReading {
  let parsed: unknown;
  try {
    parsed = parseWellFormedJson(text);
  } catch (error) {
    return { ok: false, error };
  }
  if (Array.isArray(parsed)) return libraryOf(parsed, {}, now);
  if (!isRawObject(parsed)) return { ok: false, error: new Error('not_a_library') };
  const activity = isRawObject(parsed.activity) ? (parsed.activity as Activity) : {};
  return libraryOf(parsed.documents, activity, now);
}

/**
 * The part of the file text that changes only when the library changes: the documents and the
 * activity, as the end of one JSON object.
 */
export function libraryContentText(library: Library): string {
  return JSON.stringify({ documents: library.documents, activity: library.activity });
}

/** The file text around content made by `libraryContentText`, stamped with the moment `now`. */
export function stampLibraryText(content: string, now: number = Date.now()): string {
  const head = JSON.stringify({
    format: LIBRARY_FORMAT,
    version: LIBRARY_VERSION,
    savedAt: new Date(now).toISOString(),
  });
  return `${head.slice(0, -1)},${content.slice(1)}`;
}

/** The file text of the library: one line of JSON, stamped with the moment it is made. */
export function libraryToText(library: Library, now: number = Date.now()): string {
  return stampLibraryText(libraryContentText(library), now);
}
