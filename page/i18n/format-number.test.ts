// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { formatNumber } from './format-number';

describe('formatNumber', () => {
  it.each([
    ['ru', 12345.678, '12\u00a0345,678'],
    ['en', 12345.678, '12,345.678'],
    ['uz', 12345.678, '12\u00a0345,678'],
    ['en', 0.12345, '0.123'],
    ['en', 7, '7'],
    ['ru', 1234567, '1\u00a0234\u00a0567'],
  ] as const)('formats %s %d as %j', (code, value, expected) => {
    expect(formatNumber(code, value)).toBe(expected);
  });

  it('leaves no breakable space in any language', () => {
    for (const code of ['uz', 'ru', 'en'] as const) {
      expect(formatNumber(code, 9876543.21)).not.toMatch(/[ \u202f]/);
    }
  });
});
