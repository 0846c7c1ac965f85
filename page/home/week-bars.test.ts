// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { weekBars, weekSum } from './week-bars';

const week = (words: number[]) =>
  words.map((count, index) => ({ day: `2025-03-0${index + 1}`, words: count }));

describe('weekBars', () => {
  it.each([
    ['a best day of 30 against a scale of 60', [0, 30, 15, 0, 0, 0, 6], [4, 50, 25, 4, 4, 4, 10]],
    ['a best day above 60 as the scale', [120, 60, 0, 0, 0, 0, 30], [100, 50, 4, 4, 4, 4, 25]],
    ['an empty week with 4 % bars', [0, 0, 0, 0, 0, 0, 0], [4, 4, 4, 4, 4, 4, 4]],
  ])('draws %s', (_, words, heights) => {
    expect(weekBars(week(words)).map((bar) => bar.height)).toEqual(heights);
  });

  it('marks only the last day as today and sums the week', () => {
    const days = week([1, 2, 3, 4, 5, 6, 7]);
    expect(weekBars(days).map((bar) => bar.today)).toEqual([
      false,
      false,
      false,
      false,
      false,
      false,
      true,
    ]);
    expect(weekSum(days)).toBe(28);
  });
});
