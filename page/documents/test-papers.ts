import type { LibraryDocument, PaperRecord } from './document-record';
import { testDocument } from './test-documents';

export const PAPER_START = Date.UTC(2025, 2, 7, 9, 0);

/** A paper record for tests: an IELTS Academic paper of two tasks, started at `PAPER_START`. */
export function testPaperRecord(fields: Partial<PaperRecord> = {}): PaperRecord {
  return {
    id: 'paper-1',
    exam: 'ielts_academic',
    title: 'Mock paper',
    tasks: ['task-1', 'task-2'],
    startedAt: PAPER_START,
    minutes: 60,
    conditions: true,
    endedAt: null,
    ...fields,
  };
}

/** The two documents of `testPaperRecord`, Task 1 then Task 2; `fields` go into both. */
export function testPaperDocuments(
  paper: PaperRecord = testPaperRecord(),
  fields: Partial<LibraryDocument> = {},
): LibraryDocument[] {
  return paper.tasks.map((id, index) =>
    testDocument({
      id,
      title: `${paper.title} · Task ${index + 1}`,
      task: index === 0 ? 'task1' : 'task2',
      paper,
      ...fields,
    }),
  );
}
