// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { formatWeekday } from './format-weekday';

// 9 March 2025 is a Sunday.
const sundayToSaturday = Array.from({ length: 7 }, (_, day) => new Date(2025, 2, 9 + day, 12));

describe('formatWeekday', () => {
  it('names the Uzbek weekdays from Sunday to Saturday', () => {
    expect(sundayToSaturday.map((date) => formatWeekday('uz', date))).toEqual([
      'Ya',
      'Du',
      'Se',
      'Ch',
      'Pa',
      'Ju',
      'Sh',
    ]);
  });

  it.each([
    ['en', 'Sun'],
    ['ru', 'вс'],
  ] as const)('uses the %s short weekday name', (code, expected) => {
    expect(formatWeekday(code, sundayToSaturday[0]!.getTime())).toBe(expected);
  });

  it('never keeps a full stop in the name', () => {
    for (const date of sundayToSaturday) {
      expect(formatWeekday('ru', date)).not.toContain('.');
      expect(formatWeekday('en', date)).not.toContain('.');
    }
  });
});
