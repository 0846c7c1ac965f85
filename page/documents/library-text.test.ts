import { describe, expect, it } from 'vitest';
import { examTaskLabel } from './exam-task-label';
import { libraryFromText, libraryToText } from './library-text';
import { normalizeDocument } from './normalize-document';
import { setLanguage } from '../i18n/set-language';
import type { Library } from './document-record';

const NOW = Date.UTC(2025, 2, 7, 9, 15, 2, 123);

function read(text: string): Library {
  const reading = libraryFromText(text, NOW);
  if (!reading.ok) throw new Error('expected a library');
  return reading.library;
}

describe('libraryFromText', () => {
  it('reads a bare array as the documents, with no activity, and writes it back as version 2', () => {
    const library = read(
      JSON.stringify([
        { id: 'a', content: '<p>one</p>' },
        { id: 'b', content: '' },
      ]),
    );
    expect(library.documents.map((document) => document.id)).toEqual(['a', 'b']);
    expect(library.activity).toEqual({});
    const written = JSON.parse(libraryToText(library, NOW));
    expect(Object.keys(written)).toEqual(['format', 'version', 'savedAt', 'documents', 'activity']);
    expect(written).toMatchObject({
      format: 'writer.library',
      version: 2,
      savedAt: '2025-03-07T09:15:02.123Z',
      activity: {},
    });
    expect(written.documents).toHaveLength(2);
  });

  it('reads a version-1 library and its old free-text types', () => {
    const library = read(
      JSON.stringify({
        format: 'writer.library',
        version: 1,
        documents: [
          { id: 'v1', type: 'IELTS General Task 1', content: '<p>Dear Sir</p>', title: 'Letter' },
          { id: 'no-target', type: 'IELTS essay', content: '', target: null },
        ],
        activity: { '2025-03-06': 40 },
      }),
    );
    expect(library.documents[0]).toMatchObject({
      exam: 'ielts_general',
      task: 'task1',
      target: 150,
      timerMinutes: 20,
      words: 2,
    });
    expect(library.documents[0]).not.toHaveProperty('type');
    expect(library.documents[1]).toMatchObject({ target: 0, timerMinutes: 40 });
    expect(library.activity).toEqual({ '2025-03-06': 40 });
  });

  it.each([
    ['an object without documents', '{"format":"writer.library"}', 0],
    ['an empty list of documents', '{"format":"writer.library","documents":[]}', 0],
    ['a non-object activity', '{"documents":[],"activity":[1]}', 0],
    [
      'records that cannot be read among good ones',
      '[{"id":"a","content":""},{"id":1},null,"x"]',
      1,
    ],
  ])('reads %s', (_case, text, count) => {
    const library = read(text);
    expect(library.documents).toHaveLength(count);
    expect(library.activity).toEqual({});
  });

  it.each([
    ['text that is not JSON', '{"documents": ['],
    ['an empty text', ''],
    ['a number', '42'],
    ['null', 'null'],
    ['documents that are not a list', '{"documents":{"a":{"id":"a","content":""}}}'],
    ['documents none of which can be read', '{"documents":[{"id":1},{"text":"essay"}]}'],
    ['a bare list none of which can be read', '[{"title":"essay"}]'],
  ])('reports %s as unreadable', (_case, text) => {
    expect(libraryFromText(text, NOW).ok).toBe(false);
  });
});

describe('normalizeDocument', () => {
  it('gives a record with every field, in order, from the bare minimum', () => {
    const record = normalizeDocument({ id: 'x', content: '<p>Hello there</p>', extra: 1 }, NOW);
    expect(record).toEqual({
      id: 'x',
      title: 'Untitled',
      exam: 'free',
      task: 'free',
      prompt: '',
      content: '<p>Hello there</p>',
      notes: '',
      target: 0,
      timerMinutes: 0,
      timeSpent: 0,
      words: 2,
      createdAt: NOW,
      updatedAt: NOW,
      assessments: [],
      pending: null,
    });
    expect(Object.keys(record!)).toEqual(Object.keys(record!).sort((a, b) => order(a) - order(b)));
  });

  it.each([
    ['no id', { content: '' }],
    ['a numeric id', { id: 5, content: '' }],
    ['no content', { id: 'x' }],
    ['an array', [{ id: 'x', content: '' }]],
    ['null', null],
  ])('drops a record with %s', (_case, value) => {
    expect(normalizeDocument(value, NOW)).toBeNull();
  });

  it.each([
    ['a blank title', { title: '  ' }, { title: 'Untitled' }],
    ['a title with spaces around it', { title: ' Essay ' }, { title: ' Essay ' }],
    [
      'numbers written as text',
      { target: '180', timeSpent: ' 62 ', words: '7' },
      { target: 180, timeSpent: 62, words: 7 },
    ],
    ['null numbers', { timerMinutes: null, words: null }, { timerMinutes: 0, words: 0 }],
    ['words 0 with text in the content', { words: 0 }, { words: 0 }],
    ['words that are no number', { words: 'many' }, { words: 3 }],
    [
      'a zero creation time',
      { createdAt: 0, updatedAt: 5_000 },
      { createdAt: 5_000, updatedAt: 5_000 },
    ],
    [
      'times written as text',
      { createdAt: '4000', updatedAt: '5000' },
      { createdAt: 4_000, updatedAt: 5_000 },
    ],
    [
      'a CEFR exam without task or type',
      { exam: 'cefr' },
      { exam: 'cefr', task: 'free', target: 50, timerMinutes: 10 },
    ],
    [
      'a task of another exam',
      { exam: 'ielts_academic', task: 'essay' },
      { task: 'essay', target: 150, timerMinutes: 20 },
    ],
    [
      'an exam that does not exist',
      { exam: 'toefl', type: 'CEFR article' },
      { exam: 'cefr', task: 'article' },
    ],
    [
      'optional fields that are text',
      { templateId: 't1', filePath: '/home/a.writer' },
      { templateId: 't1', filePath: '/home/a.writer' },
    ],
  ])('reads %s', (_case, fields, expected) => {
    const record = normalizeDocument({ id: 'x', content: '<p>a b c</p>', ...fields }, NOW);
    expect(record).toMatchObject(expected);
  });

  it('shows a CEFR document without a task as CEFR · Free writing', async () => {
    await setLanguage('en');
    expect(examTaskLabel(normalizeDocument({ id: 'x', exam: 'cefr', content: '' }, NOW)!)).toBe(
      'CEFR · Free writing',
    );
  });

  it('keeps optional fields out when they are not text or objects', () => {
    const record = normalizeDocument(
      { id: 'x', content: '', templateId: 3, filePath: null, checks: [true], pending: 'soon' },
      NOW,
    );
    expect(record).not.toHaveProperty('templateId');
    expect(record).not.toHaveProperty('filePath');
    expect(record).not.toHaveProperty('checks');
    expect(record!.pending).toBeNull();
  });

  it('keeps stored assessments with an id and a readable result, reading the result again', () => {
    const pending = { clientRef: 'c', mode: 'full', startedAt: 1 };
    const record = normalizeDocument(
      {
        id: 'x',
        content: '',
        pending,
        checks: { 'essay-2': true },
        assessments: [
          { id: 'a1', clientRef: 'r1', applied: [0], result: { overall: { band: 6.5 } } },
          { id: '', result: {} },
          { id: 'a3', result: 'broken' },
          { id: 'a4' },
          'odd',
        ],
      },
      NOW,
    );
    expect(record!.assessments).toHaveLength(1);
    expect(record!.assessments[0]).toMatchObject({ id: 'a1', clientRef: 'r1', applied: [0] });
    expect(record!.assessments[0].result.overall).toMatchObject({ score: 6.5, band: 6.5 });
    expect(record!.pending).toEqual(pending);
    expect(record!.checks).toEqual({ 'essay-2': true });
  });
});

const fieldOrder = [
  'id',
  'title',
  'exam',
  'task',
  'prompt',
  'content',
  'notes',
  'target',
  'timerMinutes',
  'timeSpent',
  'words',
  'createdAt',
  'updatedAt',
  'templateId',
  'filePath',
  'assessments',
  'pending',
  'checks',
];

function order(field: string): number {
  return fieldOrder.indexOf(field);
}
