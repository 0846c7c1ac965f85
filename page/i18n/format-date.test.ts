// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { formatDate, formatShortDate } from './format-date';

const ninthOfMarch = new Date(2025, 2, 9, 7, 5);

describe('formatDate', () => {
  it.each([
    [false, '9-mart 2025'],
    [true, '9-mart 2025, 07:05'],
  ])('writes the Uzbek date by hand (time of day: %s)', (withTime, expected) => {
    expect(formatDate('uz', ninthOfMarch, withTime)).toBe(expected);
  });

  it.each([
    [new Date(2025, 0, 31, 23, 59).getTime(), '31-yanvar 2025, 23:59'],
    [new Date(2024, 11, 1, 0, 0).toISOString(), '1-dekabr 2024, 00:00'],
    [new Date(2025, 8, 15, 12, 30), '15-sentabr 2025, 12:30'],
  ])('accepts %j as a time', (input, expected) => {
    expect(formatDate('uz', input, true)).toBe(expected);
  });

  it.each([
    ['en', false, '9 Mar 2025'],
    ['en', true, '9 Mar 2025, 07:05'],
    ['ru', false, '9 мар. 2025 г.'],
    ['ru', true, '9 мар. 2025 г., 07:05'],
  ] as const)('follows the %s locale data (time of day: %s)', (code, withTime, expected) => {
    expect(formatDate(code, ninthOfMarch, withTime)).toBe(expected);
  });
});

describe('formatShortDate', () => {
  const laterThatYear = new Date(2025, 10, 20);
  const nextYear = new Date(2026, 0, 2);

  it.each([
    ['uz', laterThatYear, '9-mart'],
    ['ru', laterThatYear, '9 мар.'],
    ['en', laterThatYear, '9 Mar'],
    ['uz', nextYear, '9-mart 2025'],
    ['ru', nextYear, '9 мар. 2025 г.'],
    ['en', nextYear, '9 Mar 2025'],
  ] as const)('in %s, seen on %s, reads %j', (code, now, expected) => {
    expect(formatShortDate(code, ninthOfMarch, now)).toBe(expected);
  });
});
