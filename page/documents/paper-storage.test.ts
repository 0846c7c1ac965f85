import { describe, expect, it } from 'vitest';
import { libraryFromText, libraryToText } from './library-text';
import { manuscriptText } from './manuscript-text';
import { normalizeDocument } from './normalize-document';
import { readManuscript } from './read-manuscript';
import { testPaperDocuments, testPaperRecord } from './test-papers';

const NOW = Date.UTC(2025, 2, 7, 12);

function storedTask(paper: unknown, id = 'task-1') {
  return {
    id,
    title: 'Mock paper · Task 1',
    exam: 'ielts_academic',
    task: 'task1',
    content: '<p>One.</p>',
    paper,
  };
}

describe('a paper record in stored documents', () => {
  it('comes back whole from the library text', () => {
    const documents = testPaperDocuments(testPaperRecord({ endedAt: NOW }));
    const reading = libraryFromText(libraryToText({ documents, activity: {} }, NOW), NOW);
    if (!reading.ok) throw new Error('not read');
    expect(reading.library.documents.map((document) => document.paper)).toEqual([
      testPaperRecord({ endedAt: NOW }),
      testPaperRecord({ endedAt: NOW }),
    ]);
  });

  it('reads stored values leniently, as the other fields are read', () => {
    const paper = normalizeDocument(
      storedTask({ ...testPaperRecord(), minutes: '45', endedAt: 0, conditions: undefined }),
      NOW,
    )?.paper;
    expect(paper).toMatchObject({ minutes: 45, endedAt: null, conditions: false });
  });

  // A record that cannot be trusted is dropped; the document stays as an ordinary draft.
  const broken: [string, Record<string, unknown>][] = [
    ['no id', { id: '' }],
    ['an exam that is not in the catalogue', { exam: 'toefl' }],
    ['a task list without the document', { tasks: ['task-2'] }],
    ['no task list', { tasks: 'task-1' }],
    ['no start', { startedAt: null }],
  ];
  for (const [name, change] of broken) {
    it(`is left behind with ${name}, keeping the document`, () => {
      const document = normalizeDocument(storedTask({ ...testPaperRecord(), ...change }), NOW);
      expect(document?.content).toBe('<p>One.</p>');
      expect(document).not.toHaveProperty('paper');
    });
  }

  it('travels in a manuscript file, naming the task by the id it gets when opened', () => {
    const [task1] = testPaperDocuments();
    const reading = readManuscript(manuscriptText(task1), '/home/a/task1.writer', [], NOW);
    if (!reading.ok) throw new Error('not read');
    expect(reading.document.paper?.id).toBe('paper-1');
    expect(reading.document.paper?.tasks).toEqual([reading.document.id, 'task-2']);
  });
});
