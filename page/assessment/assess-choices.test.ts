// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { initialChoices, minutesUsed, withExam } from './assess-choices';

describe('the dialog’s choices', () => {
  it.each([
    [
      { defaultMode: 'quick', feedbackLanguage: 'auto' },
      'ru',
      { mode: 'quick', feedbackLanguage: 'ru' },
    ],
    [
      { defaultMode: 'full', feedbackLanguage: 'en' },
      'uz',
      { mode: 'full', feedbackLanguage: 'en' },
    ],
    [
      { defaultMode: 'other', feedbackLanguage: 'de' },
      'uz',
      { mode: 'full', feedbackLanguage: 'uz' },
    ],
  ] as const)('start from the preferences %j in %s', (prefs, lang, expected) => {
    const document = { exam: 'cefr', task: 'essay' } as const;
    expect(initialChoices(document, prefs as never, lang)).toEqual({
      exam: 'cefr',
      task: 'essay',
      ...expected,
    });
  });

  it.each([
    ['ielts_academic', 'task2', 'ielts_general', 'task2'],
    ['ielts_academic', 'task1', 'cefr', 'informal_letter'],
    ['cefr', 'essay', 'free', 'free'],
    ['free', 'free', 'ielts_academic', 'task1'],
  ])('changing from %s %s to %s selects %s', (exam, task, next, expected) => {
    const choices = { mode: 'full', exam, task, feedbackLanguage: 'en' } as const;
    expect(withExam(choices, next)).toMatchObject({ exam: next, task: expected });
  });

  it.each([
    ['the timer of this document', { docId: 'd1', spent: 89 }, 0, 1],
    ['the timer, rounding halves up', { docId: 'd1', spent: 150 }, 0, 3],
    ['at least a minute', { docId: 'd1', spent: 5 }, 0, 1],
    ['the stored time when the timer is another document’s', { docId: 'd2', spent: 600 }, 1230, 21],
    ['the stored time when the timer has not counted', { docId: 'd1', spent: 0 }, 60, 1],
    ['nothing without any time', { docId: null, spent: 0 }, 0, undefined],
  ])('minutes used come from %s', (_name, timer, timeSpent, minutes) => {
    expect(minutesUsed({ id: 'd1', timeSpent }, timer)).toBe(minutes);
  });
});
