import type { LibraryDocument } from './document-record';

/** A complete document record for tests; `fields` replace the defaults. */
export function testDocument(fields: Partial<LibraryDocument> = {}): LibraryDocument {
  return {
    id: 'doc-1',
    title: 'Essay',
    exam: 'ielts_academic',
    task: 'task2',
    prompt: 'Some people think…',
    content: '<p>One two three.</p>',
    notes: '',
    target: 250,
    timerMinutes: 40,
    timeSpent: 0,
    words: 3,
    createdAt: 1_000,
    updatedAt: 2_000,
    assessments: [],
    pending: null,
    ...fields,
  };
}
