import type { LibraryDocument } from './document-record';

export const MANUSCRIPT_FORMAT = 'writer.manuscript';
export const MANUSCRIPT_VERSION = 2;

/**
 * One document as a manuscript file: indented JSON stamped with the moment it is made. The
 * linked path and the request in flight belong to this installation and stay out of the file.
 */
export function manuscriptText(document: LibraryDocument, now: number = Date.now()): string {
  const { filePath: _filePath, pending: _pending, ...kept } = document;
  return JSON.stringify(
    {
      format: MANUSCRIPT_FORMAT,
      version: MANUSCRIPT_VERSION,
      exportedAt: new Date(now).toISOString(),
      document: kept,
    },
    null,
    2,
  );
}
