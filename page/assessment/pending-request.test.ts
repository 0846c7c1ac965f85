// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { testDocument } from '../documents/test-documents';
import { createPendingRequest } from './pending-request';

const choice = {
  text: 'A few words here.',
  mode: 'quick' as const,
  exam: 'cefr',
  task: 'essay',
  feedbackLanguage: 'uz',
};

describe('the pending request', () => {
  it.each([
    ['the document’s own limit', 25, 'cefr', 'essay', 25],
    ['the task’s minutes when the document is untimed', 0, 'cefr', 'formal_letter', 20],
    ['none for untimed free writing', 0, 'free', 'free', undefined],
  ])('sends %s', (_name, timerMinutes, exam, task, timeLimit) => {
    const document = testDocument({ timerMinutes });
    const pending = createPendingRequest(document, { ...choice, exam, task }, 5_000);
    expect(pending.timeLimit).toBe(timeLimit);
    expect('timeLimit' in pending).toBe(timeLimit !== undefined);
  });

  it('takes the question, counts the words and makes a new reference each time', () => {
    const document = testDocument();
    const first = createPendingRequest(document, choice, 5_000);
    const second = createPendingRequest(document, choice, 5_000);
    expect(first).toMatchObject({ prompt: 'Some people think…', wordCount: 4, startedAt: 5_000 });
    expect(first).not.toHaveProperty('minutesUsed');
    expect(first).not.toHaveProperty('id');
    expect(first.clientRef).not.toBe(second.clientRef);
  });
});
