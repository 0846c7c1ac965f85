// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { band, testAssessment } from '../home/test-assessments';
import { manuscriptText } from './manuscript-text';
import { testDocument } from './test-documents';

describe('manuscriptText', () => {
  const linked = testDocument({
    notes: 'Remember the linking words.',
    checks: { 'essay-2': true },
    assessments: [testAssessment(band(6.5))],
    filePath: '/home/a/essay.writer',
    pending: {
      clientRef: 'ref',
      mode: 'quick',
      exam: 'ielts_academic',
      task: 'task2',
      feedbackLanguage: 'en',
      prompt: '',
      text: 'One two three.',
      wordCount: 3,
      startedAt: 1_500,
    },
  });
  const now = Date.UTC(2025, 2, 7, 9, 30);
  const text = manuscriptText(linked, now);
  const file = JSON.parse(text);

  it('keeps the assessments, notes and checks, and leaves out the link and the pending request', () => {
    expect(file.document.assessments).toEqual(linked.assessments);
    expect(file.document.notes).toBe('Remember the linking words.');
    expect(file.document.checks).toEqual({ 'essay-2': true });
    expect(file.document).not.toHaveProperty('filePath');
    expect(file.document).not.toHaveProperty('pending');
  });

  it('is indented JSON with its members in order and no final line feed', () => {
    expect(Object.keys(file)).toEqual(['format', 'version', 'exportedAt', 'document']);
    expect(text.startsWith('{\n  "format": "writer.manuscript",\n  "version": 2,\n')).toBe(true);
    expect(text.endsWith('}')).toBe(true);
  });

  it('is stamped with the moment it is made, after the last edit', () => {
    expect(file.exportedAt).toBe('2025-03-07T09:30:00.000Z');
    expect(Date.parse(file.exportedAt)).toBeGreaterThan(linked.updatedAt);
  });
});
