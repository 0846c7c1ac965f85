// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { structureChoices, timerChoices } from './setup-choices';

describe('chips per task', () => {
  it.each([
    ['ielts_academic', 'task2', [40, 20, 60]],
    ['cefr', 'formal_letter', [20, 40, 60]],
    ['cefr', 'informal_letter', [10, 20, 40, 60]],
    ['cefr', 'essay', [30, 20, 40, 60]],
    ['free', 'free', [20, 40, 60]],
  ])('offers %s %s the minutes %j', (exam, task, minutes) => {
    expect(timerChoices(exam, task)).toEqual(minutes);
  });

  it.each([
    [
      'ielts_general',
      'task2',
      ['t2-opinion', 't2-discussion', 't2-problem', 't2-advantages', 't2-two-part', 'blank'],
    ],
    ['ielts_general', 'task1', ['gt-formal', 'gt-informal', 'blank']],
    ['free', 'free', ['blank']],
    ['cefr', 'task2', []],
  ])('offers %s %s the structures %j', (exam, task, ids) => {
    expect(structureChoices(exam, task)).toEqual(ids);
  });
});
