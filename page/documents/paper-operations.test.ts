// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { duplicateDocument, getDocument } from './library-operations';
import { libraryState } from './library-stores';
import { libraryToText } from './library-text';
import { normalizeDocument } from './normalize-document';
import { createPaper, deletePaper, endPaper, paperDocuments } from './paper-operations';
import { testDocument } from './test-documents';
import { testPaperDocuments, testPaperRecord } from './test-papers';

const NOW = Date.UTC(2025, 2, 7, 9, 0);

function ids(): string[] {
  return libraryState.get().documents.map((document) => document.id);
}

function newPaper() {
  return createPaper(
    { exam: 'ielts_academic', title: 'Mock', minutes: 60, conditions: true },
    [
      {
        title: 'Mock · Task 1',
        exam: 'ielts_academic',
        task: 'task1',
        prompt: 'Chart',
        content: '',
      },
      {
        title: 'Mock · Task 2',
        exam: 'ielts_academic',
        task: 'task2',
        prompt: 'Essay',
        content: '',
      },
    ],
    NOW,
  );
}

beforeEach(() => {
  vi.useFakeTimers({ now: NOW });
  libraryState.set({ documents: [testDocument({ id: 'older' })], activity: {} });
});

afterEach(() => {
  vi.useRealTimers();
});

describe('createPaper', () => {
  it('makes one draft per task, first in the library, sharing a record that starts the clock', () => {
    const [task1, task2] = newPaper();
    expect(ids()).toEqual([task1.id, task2.id, 'older']);
    expect(task1.paper).toEqual({
      id: expect.stringMatching(/^paper-/),
      exam: 'ielts_academic',
      title: 'Mock',
      tasks: [task1.id, task2.id],
      startedAt: NOW,
      minutes: 60,
      conditions: true,
      endedAt: null,
    });
    expect(task2.paper).toEqual(task1.paper);
    expect(paperDocuments(task1.paper!.id).map((document) => document.task)).toEqual([
      'task1',
      'task2',
    ]);
  });

  it('leaves every task a whole draft for a version of the app that does not know papers', () => {
    newPaper();
    const stored = JSON.parse(libraryToText(libraryState.get())).documents;
    const drafts = stored
      .slice(0, 2)
      .map(({ paper: _paper, ...rest }: Record<string, unknown>) => normalizeDocument(rest, NOW));
    expect(drafts).toMatchObject([
      { title: 'Mock · Task 1', task: 'task1', prompt: 'Chart', target: 150, timerMinutes: 20 },
      { title: 'Mock · Task 2', task: 'task2', prompt: 'Essay', target: 250, timerMinutes: 40 },
    ]);
  });
});

describe('endPaper', () => {
  it('ends every task at the moment given without counting as an edit, once', () => {
    const [task1, task2] = newPaper();
    vi.setSystemTime(NOW + 30_000);
    endPaper(task1.paper!.id, NOW + 20_000);
    endPaper(task1.paper!.id, NOW + 25_000);
    for (const task of [task1, task2]) {
      expect(getDocument(task.id)!.paper!.endedAt).toBe(NOW + 20_000);
      expect(getDocument(task.id)!.updatedAt).toBe(NOW);
    }
  });
});

describe('deleting a paper', () => {
  beforeEach(() => {
    const [task1, task2] = testPaperDocuments();
    libraryState.set({
      documents: [testDocument({ id: 'a' }), task1, testDocument({ id: 'b' }), task2],
      activity: {},
    });
  });

  it('removes every task, and the undo puts each back where it stood', () => {
    const undo = deletePaper('paper-1');
    expect(ids()).toEqual(['a', 'b']);
    undo();
    expect(ids()).toEqual(['a', 'task-1', 'b', 'task-2']);
    undo();
    expect(ids()).toEqual(['a', 'task-1', 'b', 'task-2']);
  });

  it('puts the tasks back at the end when the list has become shorter', () => {
    const undo = deletePaper('paper-1');
    libraryState.set({ documents: [], activity: {} });
    undo();
    expect(ids()).toEqual(['task-1', 'task-2']);
  });

  it('does nothing for a paper that is not in the library', () => {
    deletePaper('paper-2')();
    expect(ids()).toEqual(['a', 'task-1', 'b', 'task-2']);
  });
});

it('duplicates a task of a paper as a draft of its own', () => {
  libraryState.set({ documents: testPaperDocuments(testPaperRecord()), activity: {} });
  const copy = duplicateDocument('task-1', '(duplicate)');
  expect(copy).not.toHaveProperty('paper');
  expect(paperDocuments('paper-1')).toHaveLength(2);
});
