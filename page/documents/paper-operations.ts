import type { LibraryDocument, PaperRecord } from './document-record';
import { newDraftId, newPaperId } from './draft-id';
import {
  createDocument,
  deleteDocuments,
  updateDocument,
  type NewDocumentFields,
  type UndoDelete,
} from './library-operations';
import { libraryState } from './library-stores';

/** What a new paper is made of besides its tasks; the clock starts as it is made. */
export type NewPaper = Pick<PaperRecord, 'exam' | 'title' | 'minutes' | 'conditions'>;

/** The fields of one task's document; the paper record is added to it. */
export type NewPaperTask = Omit<NewDocumentFields, 'id' | 'paper'>;

function taskPosition(document: LibraryDocument): number {
  const position = document.paper?.tasks.indexOf(document.id) ?? -1;
  return position === -1 ? Number.MAX_SAFE_INTEGER : position;
}

/** The documents of one paper, in the order of its tasks. */
export function paperDocuments(
  paperId: string,
  documents: readonly LibraryDocument[] = libraryState.get().documents,
): LibraryDocument[] {
  return documents
    .filter((document) => document.paper?.id === paperId)
    .sort((a, b) => taskPosition(a) - taskPosition(b));
}

/**
 * Makes the documents of a new paper, one per task, each carrying the same paper record, and
 * answers them in task order. The first task stands first in the library.
 */
export function createPaper(
  fields: NewPaper,
  tasks: readonly NewPaperTask[],
  now: number = Date.now(),
): LibraryDocument[] {
  const ids = tasks.map(() => newDraftId(now));
  const paper: PaperRecord = {
    id: newPaperId(now),
    ...fields,
    tasks: ids,
    startedAt: now,
    endedAt: null,
  };
  const created = [...tasks]
    .map((task, index) => ({ ...task, id: ids[index], paper }))
    .reverse()
    .map((task) => createDocument(task));
  return created.reverse();
}

/**
 * Ends the paper at the given moment on every task that has not ended yet, without counting
 * as an edit: its tasks become read-only.
 */
export function endPaper(paperId: string, at: number): void {
  for (const document of paperDocuments(paperId)) {
    const { paper } = document;
    if (paper && paper.endedAt === null) {
      updateDocument(document.id, { paper: { ...paper, endedAt: at } }, false);
    }
  }
}

/** Deletes every task of the paper; the undo puts all of them back where they were. */
export function deletePaper(paperId: string): UndoDelete {
  return deleteDocuments(paperDocuments(paperId).map((document) => document.id));
}
