import { describe, expect, it } from 'vitest';
import { isTabKey } from './keys';

describe('isTabKey', () => {
  it.each([
    ['Tab', 'Tab', true],
    ['Tab', '', true],
    ['Unidentified', 'Tab', true],
    ['Unidentified', '', false],
    ['Enter', 'Enter', false],
    ['t', 'KeyT', false],
  ])('key %j with code %j is Tab: %s', (key, code, expected) => {
    expect(isTabKey({ key, code })).toBe(expected);
  });
});
