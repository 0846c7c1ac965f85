// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { testDocument } from '../documents/test-documents';
import { normalizeAssessment } from './normalize-assessment';
import { createPendingRequest } from './pending-request';
import { storedAssessmentOf } from './stored-assessment';

const choice = {
  text: 'A few words here.',
  mode: 'quick' as const,
  exam: 'cefr',
  task: 'essay',
  feedbackLanguage: 'uz',
};

describe('the stored assessment', () => {
  const pending = { ...createPendingRequest(testDocument(), choice, 5_000), id: 'sent-id' };

  it.each([
    ['the final answer’s id', { id: 'final-id' }, 'final-id'],
    ['a numeric id as text', { id: 42 }, '42'],
    ['the request’s id when the answer has none', {}, 'sent-id'],
  ])('is known by %s', (_name, answer, id) => {
    const result = normalizeAssessment({ overall: { level: 'B2', score: 68 } })!;
    expect(storedAssessmentOf(pending, answer, result).id).toBe(id);
  });

  it('names the asked-for exam and task only where the centre did not', () => {
    const plain = normalizeAssessment({ created_at: '2026-02-03T04:05:06.000Z' })!;
    const named = normalizeAssessment({ exam: 'ielts_general', task: 'task1' })!;
    expect(storedAssessmentOf(pending, {}, plain)).toMatchObject({
      createdAt: '2026-02-03T04:05:06.000Z',
      mode: 'quick',
      feedbackLanguage: 'uz',
      result: { exam: 'cefr', task: 'essay' },
    });
    expect(storedAssessmentOf(pending, {}, named).result).toMatchObject({
      exam: 'ielts_general',
      task: 'task1',
    });
  });
});
