// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { interpolate } from './interpolate';

describe('interpolate', () => {
  it.each([
    ['Edited {when}', undefined, 'Edited {when}'],
    ['Edited {when}', {}, 'Edited {when}'],
    ['Linked to {file}', { file: 'essay.writer' }, 'Linked to essay.writer'],
    ['{n} of {n}', { n: 3 }, '3 of 3'],
    ['{a}{b}', { a: 'x' }, 'x{b}'],
    ['{ n } and {n-1}', { n: 1 }, '{ n } and {n-1}'],
    ['{snake_case2}', { snake_case2: 'ok' }, 'ok'],
    ['{when}', { when: '$& $1' }, '$& $1'],
    ['{toString}', {}, '{toString}'],
  ])('fills %j with %j', (text, values, expected) => {
    expect(interpolate(text, values)).toBe(expected);
  });
});
