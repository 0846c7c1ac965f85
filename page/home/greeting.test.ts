// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { greetingWord } from './greeting';

describe('greetingWord', () => {
  it.each([
    [0, 'evening'],
    [4, 'evening'],
    [5, 'morning'],
    [11, 'morning'],
    [12, 'afternoon'],
    [17, 'afternoon'],
    [18, 'evening'],
    [23, 'evening'],
  ])('greets at %i o’clock with the %s word', (hour, word) => {
    expect(greetingWord(hour)).toBe(word);
  });
});
