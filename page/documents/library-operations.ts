import { wellFormedCopy } from '../foundation/well-formed';
import { countDocumentWords } from './count-words';
import { inRecordOrder, type Library, type LibraryDocument } from './document-record';
import { addWords } from './activity';
import { newDraftId } from './draft-id';
import { libraryState } from './library-stores';
import { rememberLinkedWrite } from './linked-writes';
import { taskSpec } from './tasks';

/** The fields a new document is made from; the rest have defaults or are made for it. */
export type NewDocumentFields = Pick<
  LibraryDocument,
  'title' | 'exam' | 'task' | 'prompt' | 'content'
> &
  Partial<Omit<LibraryDocument, 'words' | 'createdAt' | 'updatedAt'>>;

/** A change to a document: any of its fields. */
export type DocumentChanges = Partial<Omit<LibraryDocument, 'id'>>;

/** Puts back a deleted document; does nothing once it is back. */
export type UndoDelete = () => void;

function replaceAt(
  documents: readonly LibraryDocument[],
  index: number,
  record: LibraryDocument,
): LibraryDocument[] {
  return documents.map((document, at) => (at === index ? record : document));
}

function replaceDocuments(library: Library, documents: readonly LibraryDocument[]): Library {
  return { documents, activity: library.activity };
}

// Every string a screen writes into a document (text typed or pasted in the editor, a title,
// notes, a question, a paper's name) enters the library well-formed through the operations
// below, so no half of a character reaches the stored text, whatever the web view's editing
// left behind. Records and answers read from outside were made well-formed as they were read.

/** The document with this id, or undefined. */
export function getDocument(id: string): LibraryDocument | undefined {
  return libraryState.get().documents.find((document) => document.id === id);
}

/**
 * Lays the changes over one document. New content without a word count is counted; words
 * gained are added to today's activity, and words lost are never taken off it, so the activity
 * counts words written. Edits by the writer touch the document; bookkeeping passes `touch`
 * false and leaves `updatedAt` alone.
 */
export function updateDocument(id: string, given: DocumentChanges, touch = true): void {
  const now = Date.now();
  const changes = wellFormedCopy(given);
  libraryState.set((library) => {
    const index = library.documents.findIndex((document) => document.id === id);
    if (index === -1) return library;
    const previous = library.documents[index];
    const next: LibraryDocument = { ...previous, ...changes, id };
    if (changes.content !== undefined && changes.words === undefined) {
      next.words = countDocumentWords(changes.content);
    }
    if (touch) next.updatedAt = now;
    const gained = next.words - previous.words;
    const documents = replaceAt(library.documents, index, next);
    const activity = gained > 0 ? addWords(library.activity, gained, now) : library.activity;
    return { documents, activity };
  });
}

/**
 * Makes a new document from the fields, with the task's standard word target and time unless
 * they are given, and puts it first. Making a document adds nothing to the activity.
 */
export function createDocument(given: NewDocumentFields): LibraryDocument {
  const now = Date.now();
  const fields = wellFormedCopy(given);
  const spec = taskSpec(fields.exam, fields.task);
  const record = inRecordOrder({
    notes: '',
    target: spec.minWords,
    timerMinutes: spec.minutes,
    timeSpent: 0,
    assessments: [],
    pending: null,
    ...fields,
    id: fields.id ?? newDraftId(now),
    words: countDocumentWords(fields.content),
    createdAt: now,
    updatedAt: now,
  });
  libraryState.set((library) => replaceDocuments(library, [record, ...library.documents]));
  return record;
}

/**
 * A copy of a document under the title and a suffix, such as "Essay (duplicate)": new id and
 * times, unlinked, without assessments and outside any paper. Undefined for an id not in the library.
 */
export function duplicateDocument(id: string, suffix: string): LibraryDocument | undefined {
  const source = getDocument(id);
  if (!source) return undefined;
  // A copy is a draft of its own: it is not a task of the paper the source belongs to.
  const {
    id: _id,
    filePath: _filePath,
    words: _words,
    createdAt: _c,
    updatedAt: _u,
    paper: _paper,
    ...copied
  } = source;
  return createDocument({
    ...copied,
    title: `${source.title} ${suffix}`,
    assessments: [],
    pending: null,
  });
}

/**
 * Removes a document and answers how to put it back where it was (or last, if the list has
 * become shorter). Its words stay counted, and its linked file is left as it is.
 */
export function deleteDocument(id: string): UndoDelete {
  return deleteDocuments([id]);
}

/**
 * Removes several documents at once, as the tasks of a paper go together, and answers how to
 * put every one of them back where it was. Ids not in the library are passed over; a document
 * that is back in the library by the time of the undo is left as it is.
 */
export function deleteDocuments(ids: readonly string[]): UndoDelete {
  const { documents } = libraryState.get();
  const removed = documents
    .map((document, index) => ({ document, index }))
    .filter(({ document }) => ids.includes(document.id));
  if (removed.length === 0) return () => {};
  libraryState.set((library) =>
    replaceDocuments(
      library,
      library.documents.filter((document) => !ids.includes(document.id)),
    ),
  );
  return () => {
    libraryState.set((library) => {
      const restored = [...library.documents];
      // In the order they stood, so each index is counted among the ones already put back.
      for (const { document, index } of removed) {
        if (restored.some((present) => present.id === document.id)) continue;
        restored.splice(Math.min(index, restored.length), 0, document);
      }
      return restored.length === library.documents.length
        ? library
        : replaceDocuments(library, restored);
    });
  };
}

/**
 * Replaces the document with the same id, or puts it first. A linked document was just read
 * from its file, so the file is not written back until the document changes.
 */
export function putDocument(given: LibraryDocument): void {
  const record = wellFormedCopy(given);
  if (record.filePath !== undefined) rememberLinkedWrite(record.id, record.updatedAt);
  libraryState.set((library) => {
    const index = library.documents.findIndex((document) => document.id === record.id);
    const documents =
      index === -1 ? [record, ...library.documents] : replaceAt(library.documents, index, record);
    return replaceDocuments(library, documents);
  });
}

/**
 * Links a document to the manuscript file it was just saved to, without counting as an edit;
 * the file holds the document as it is now, so it is not written again until it changes.
 */
export function linkDocument(id: string, path: string): void {
  const document = getDocument(id);
  if (!document) return;
  rememberLinkedWrite(id, document.updatedAt);
  updateDocument(id, { filePath: path }, false);
}
