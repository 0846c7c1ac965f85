import type { LibraryDocument } from './document-record';

// For each linked document, the `updatedAt` its file was last written or read at. It lasts
// while the page runs: after a start it is empty, so the first save writes every linked file
// once, whatever an earlier run wrote.
const writtenAt = new Map<string, number>();

/** Records that the document's file now holds the document as of `updatedAt`. */
export function rememberLinkedWrite(id: string, updatedAt: number): void {
  writtenAt.set(id, updatedAt);
}

/** Whether the document is linked and has changed since its file was last written. */
export function isLinkedWriteDue(document: LibraryDocument): boolean {
  return document.filePath !== undefined && writtenAt.get(document.id) !== document.updatedAt;
}

/** Forgets every write, as a new start of the page does. */
export function forgetLinkedWrites(): void {
  writtenAt.clear();
}
