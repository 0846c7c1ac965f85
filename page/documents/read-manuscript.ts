import { isRawObject } from '../assessment/raw-values';
import { sanitizeMarkup } from '../foundation/sanitize-markup';
import { parseWellFormedJson } from '../foundation/well-formed';
import { inRecordOrder, type LibraryDocument } from './document-record';
import { libraryState } from './library-stores';
import { MANUSCRIPT_FORMAT } from './manuscript-text';
import { normalizeDocument } from './normalize-document';
import { paperWithNewId } from './normalize-paper';

export type ManuscriptReading =
  | { readonly ok: true; readonly document: LibraryDocument }
  | { readonly ok: false; readonly error: 'not_a_manuscript' };

const NOT_A_MANUSCRIPT = { ok: false, error: 'not_a_manuscript' } as const;

/** A path with a directory in it; only such a path can be written back to later. */
export function isFullPath(path: string): boolean {
  return path.includes('/') || path.includes('\\');
}

// A file may come from anywhere, with half of a character in any string.
function parsed(text: string): unknown {
  try {
    return parseWellFormedJson(text);
  } catch {
    return undefined;
  }
}

/** The id an opened file is known by: "file-" and the moment of opening in base 36. */
export function openedFileId(now: number): string {
  return `file-${now.toString(36)}`;
}

// Two files opened in the same millisecond (a file manager opening several at once) would share
// an id, and the second would replace the first; the later one takes the next free moment.
function freeFileId(documents: readonly LibraryDocument[], now: number): string {
  let moment = now;
  while (documents.some((document) => document.id === openedFileId(moment))) moment += 1;
  return openedFileId(moment);
}

/**
 * Reads a manuscript file's text into the document to put into the library. The id inside the
 * file is never used, so a copy of a library document opened again cannot replace the original;
 * only the document already linked to this very path keeps its place. The markup is cleaned,
 * because a file may come from anywhere.
 */
export function readManuscript(
  text: string,
  path: string,
  documents: readonly LibraryDocument[] = libraryState.get().documents,
  now: number = Date.now(),
): ManuscriptReading {
  const value = parsed(text);
  if (!isRawObject(value) || value.format !== MANUSCRIPT_FORMAT) return NOT_A_MANUSCRIPT;
  const stored = value.document;
  if (!isRawObject(stored)) return NOT_A_MANUSCRIPT;
  const linked = documents.find((document) => document.filePath === path);
  const content = typeof stored.content === 'string' ? stored.content : '';
  const id = linked?.id ?? freeFileId(documents, now);
  // A task of a paper keeps its paper, now under the id it is known by here.
  const paper = paperWithNewId(stored.paper, stored.id, id);
  const normalized = normalizeDocument(
    { ...stored, id, content: sanitizeMarkup(content), paper },
    now,
  );
  if (!normalized) return NOT_A_MANUSCRIPT;
  const { filePath: _filePath, ...fromFile } = normalized;
  const document = inRecordOrder({
    ...fromFile,
    ...(isFullPath(path) && { filePath: path }),
    updatedAt: now,
    pending: null,
  });
  return { ok: true, document };
}
