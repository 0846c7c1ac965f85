import { describe, expect, it } from 'vitest';
import { band, testAssessment } from '../home/test-assessments';
import type { LibraryDocument } from './document-record';
import { manuscriptText } from './manuscript-text';
import { openedFileId, readManuscript } from './read-manuscript';
import { testDocument } from './test-documents';

const NOW = Date.UTC(2025, 2, 7, 12);
const PATH = '/home/a/Essays/essay.writer';

function fileOf(document: Record<string, unknown>, format = 'writer.manuscript'): string {
  return JSON.stringify({ format, version: 2, exportedAt: '2025-03-01T00:00:00.000Z', document });
}

function read(text: string, path = PATH, library: LibraryDocument[] = []) {
  return readManuscript(text, path, library, NOW);
}

function opened(text: string, path = PATH, library: LibraryDocument[] = []): LibraryDocument {
  const reading = read(text, path, library);
  if (!reading.ok) throw new Error(`not read: ${reading.error}`);
  return reading.document;
}

describe('readManuscript', () => {
  const original = testDocument({
    id: 'doc-1',
    notes: 'plan',
    createdAt: 1_000,
    updatedAt: 2_000,
    timeSpent: 300,
    assessments: [testAssessment(band(7))],
  });

  it('gives a document whose id is already taken a new "file-" id', () => {
    const document = opened(manuscriptText(original), PATH, [original]);
    expect(document.id).toBe(openedFileId(NOW));
    expect(document.id).toMatch(/^file-[0-9a-z]+$/);
  });

  it('gives a second file opened in the same millisecond an id of its own', () => {
    const first = opened(manuscriptText(original), '/home/a/first.writer');
    const second = opened(manuscriptText(original), '/home/a/second.writer', [first]);
    expect(first.id).toBe(openedFileId(NOW));
    expect(second.id).toBe(openedFileId(NOW + 1));
  });

  it('takes the id of the document already linked to the same path', () => {
    const linked = testDocument({ id: 'mine', filePath: PATH });
    expect(opened(manuscriptText(original), PATH, [original, linked]).id).toBe('mine');
  });

  it('links a full path, and never a bare file name', () => {
    expect(opened(manuscriptText(original)).filePath).toBe(PATH);
    expect(opened(manuscriptText(original), 'C:\\Essays\\essay.writer').filePath).toBe(
      'C:\\Essays\\essay.writer',
    );
    expect(opened(manuscriptText(original), 'essay.writer')).not.toHaveProperty('filePath');
  });

  it('keeps what the file says, with the time of opening and no request in flight', () => {
    const pending = { clientRef: 'x', startedAt: 1 };
    const document = opened(fileOf({ ...original, pending, filePath: '/elsewhere.writer' }));
    expect(document).toMatchObject({
      title: original.title,
      notes: 'plan',
      createdAt: 1_000,
      updatedAt: NOW,
      timeSpent: 300,
      target: original.target,
      filePath: PATH,
      pending: null,
    });
    expect(document.assessments).toEqual(original.assessments);
  });

  it('removes scripts and event handlers from the markup', () => {
    const content =
      '<p onclick="steal()">Hello <strong>there</strong></p><script>steal()</script><p>Bye</p>';
    const document = opened(fileOf({ id: 'x', content }));
    expect(document.content).not.toMatch(/script|onclick|steal/);
    expect(document.content).toContain('<strong>there</strong>');
    expect(document.content).toContain('Bye');
  });

  it('reads a document without content as an empty one', () => {
    expect(opened(fileOf({ id: 'x', title: 'Only a title' })).content).toBe('');
  });

  it.each([
    ['text that is not JSON', '{"format": "writer.manuscript", '],
    ['a library file', fileOf({ id: 'x', content: '' }, 'writer.library')],
    ['a file without a document', JSON.stringify({ format: 'writer.manuscript', version: 2 })],
    ['a document that is not an object', fileOf([] as unknown as Record<string, unknown>)],
    ['a JSON value that is not an object', '"writer.manuscript"'],
  ])('refuses %s', (_case, text) => {
    expect(read(text)).toEqual({ ok: false, error: 'not_a_manuscript' });
  });
});
