// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { taskSpec } from '../documents/tasks';
import { canSend, sendingMinimum, wordLineKind } from './send-minimum';

describe('the minimum for sending', () => {
  it.each([
    // exam, task, words, can send, word line
    ['ielts_academic', 'task2', 40, false, 'short'],
    ['ielts_academic', 'task2', 74, false, 'short'],
    ['ielts_academic', 'task2', 75, true, 'short'],
    ['ielts_academic', 'task2', 80, true, 'short'],
    ['ielts_academic', 'task2', 250, true, 'enough'],
    ['ielts_general', 'task1', 45, true, 'short'],
    ['ielts_general', 'task1', 44, false, 'short'],
    ['cefr', 'informal_letter', 29, false, 'short'],
    ['cefr', 'informal_letter', 30, true, 'short'],
    ['cefr', 'formal_letter', 35, false, 'short'],
    ['cefr', 'formal_letter', 36, true, 'short'],
    ['free', 'free', 29, false, 'plain'],
    ['free', 'free', 30, true, 'plain'],
  ])('%s %s with %i words: sendable %s, word line %s', (exam, task, words, sendable, line) => {
    const { minWords } = taskSpec(exam, task);
    expect(canSend(words, minWords)).toBe(sendable);
    expect(wordLineKind(words, minWords)).toBe(line);
  });

  it.each([
    [250, 75],
    [150, 45],
    [180, 54],
    [5, 30],
    [0, 30],
    // 0.3 × 85 = 25.5 rounds up to 26, which is still below thirty; 0.3 × 115 = 34.5 gives 35.
    [85, 30],
    [115, 35],
  ])('a format asking for %i words can be sent from %i', (minWords, minimum) => {
    expect(sendingMinimum(minWords)).toBe(minimum);
  });
});
