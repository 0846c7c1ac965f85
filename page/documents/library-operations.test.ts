// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { dayKey } from './day-key';
import type { Library } from './document-record';
import {
  createDocument,
  deleteDocument,
  duplicateDocument,
  getDocument,
  putDocument,
  updateDocument,
} from './library-operations';
import { libraryState } from './library-stores';
import { emptyLibrary } from './library-text';
import { testDocument } from './test-documents';

const NOW = new Date(2025, 2, 7, 10, 0).getTime();
const TODAY = dayKey(NOW);

function ids(): string[] {
  return libraryState.get().documents.map((document) => document.id);
}

function withDocuments(...documentIds: string[]): void {
  const library: Library = {
    documents: documentIds.map((id) => testDocument({ id })),
    activity: {},
  };
  libraryState.set(library);
}

beforeEach(() => {
  vi.useFakeTimers({ now: NOW });
  libraryState.set(emptyLibrary);
});

afterEach(() => {
  vi.useRealTimers();
});

describe('updateDocument', () => {
  it('adds words gained to today and never takes words lost off', () => {
    libraryState.set({ documents: [testDocument({ words: 100 })], activity: { [TODAY]: 5 } });
    const steps: [number, number][] = [
      [130, 35],
      [100, 35],
      [130, 65],
    ];
    for (const [words, today] of steps) {
      updateDocument('doc-1', { words });
      expect(libraryState.get().activity[TODAY]).toBe(today);
    }
  });

  it('counts new content that comes without a word count', () => {
    withDocuments('doc-1');
    updateDocument('doc-1', { content: '<p>one two</p><p>three four five six</p>' });
    expect(getDocument('doc-1')!.words).toBe(6);
    expect(libraryState.get().activity).toEqual({ [TODAY]: 3 });
  });

  it.each([
    [true, NOW],
    [false, 2_000],
  ])('with touch %s sets updatedAt to %s', (touch, updatedAt) => {
    withDocuments('doc-1');
    updateDocument('doc-1', { timeSpent: 60 }, touch);
    expect(getDocument('doc-1')).toMatchObject({ timeSpent: 60, updatedAt });
  });

  it('leaves the library alone for an id it does not hold', () => {
    withDocuments('doc-1');
    const before = libraryState.get();
    updateDocument('missing', { title: 'x' });
    expect(libraryState.get()).toBe(before);
  });
});

describe('createDocument', () => {
  it('fills the defaults of the task, counts the words and puts the document first', () => {
    withDocuments('older');
    const created = createDocument({
      title: 'Letter',
      exam: 'cefr',
      task: 'formal_letter',
      prompt: '',
      content: '<p>Dear Sir or Madam,</p>',
      templateId: 'cefr-formal',
    });
    expect(created).toMatchObject({
      notes: '',
      target: 120,
      timerMinutes: 20,
      timeSpent: 0,
      words: 4,
      createdAt: NOW,
      updatedAt: NOW,
      templateId: 'cefr-formal',
      assessments: [],
      pending: null,
    });
    expect(created.id).toMatch(new RegExp(`^draft-${NOW.toString(36)}-[0-9a-z]{5}$`));
    expect(ids()).toEqual([created.id, 'older']);
    expect(libraryState.get().activity).toEqual({});
  });

  it('keeps a given id, target and time limit', () => {
    const created = createDocument({
      id: 'example',
      title: 'Example',
      exam: 'ielts_academic',
      task: 'task2',
      prompt: '',
      content: '',
      target: 0,
      timerMinutes: 0,
    });
    expect(created).toMatchObject({ id: 'example', target: 0, timerMinutes: 0 });
  });
});

describe('duplicateDocument', () => {
  it('copies the writing but not the link, the assessments or the times', () => {
    const source = testDocument({
      filePath: '/home/me/essay.writer',
      notes: 'remember',
      checks: { 'essay-0': true },
      templateId: 't',
      timeSpent: 300,
      assessments: [{ id: 'a' } as never],
      pending: { clientRef: 'c' } as never,
    });
    libraryState.set({ documents: [source], activity: {} });
    const copy = duplicateDocument('doc-1', '(duplicate)')!;
    expect(copy.id).not.toBe('doc-1');
    expect(copy).not.toHaveProperty('filePath');
    expect(copy).toMatchObject({
      title: 'Essay (duplicate)',
      content: source.content,
      notes: 'remember',
      checks: { 'essay-0': true },
      templateId: 't',
      timeSpent: 300,
      target: 250,
      assessments: [],
      pending: null,
      createdAt: NOW,
      updatedAt: NOW,
    });
    expect(ids()).toEqual([copy.id, 'doc-1']);
  });

  it('answers nothing for an id not in the library', () => {
    expect(duplicateDocument('missing', '(duplicate)')).toBeUndefined();
  });
});

describe('deleteDocument', () => {
  it('puts the document back where it was, and only once', () => {
    withDocuments('a', 'b', 'c');
    const undo = deleteDocument('b');
    expect(ids()).toEqual(['a', 'c']);
    undo();
    expect(ids()).toEqual(['a', 'b', 'c']);
    undo();
    expect(ids()).toEqual(['a', 'b', 'c']);
  });

  it('puts the document last when the list has become shorter', () => {
    withDocuments('a', 'b', 'c');
    const undo = deleteDocument('c');
    deleteDocument('a');
    undo();
    expect(ids()).toEqual(['b', 'c']);
  });

  it('keeps the activity of the deleted document', () => {
    libraryState.set({ documents: [testDocument()], activity: { [TODAY]: 3 } });
    deleteDocument('doc-1');
    expect(libraryState.get().activity).toEqual({ [TODAY]: 3 });
  });

  it('answers an undo that does nothing for an id not in the library', () => {
    withDocuments('a');
    const before = libraryState.get();
    deleteDocument('missing')();
    expect(libraryState.get()).toBe(before);
  });
});

describe('putDocument', () => {
  it('replaces the document with the same id in place, or puts a new one first', () => {
    withDocuments('a', 'b');
    putDocument(testDocument({ id: 'b', title: 'Opened' }));
    putDocument(testDocument({ id: 'c' }));
    expect(ids()).toEqual(['c', 'a', 'b']);
    expect(getDocument('b')!.title).toBe('Opened');
  });
});
