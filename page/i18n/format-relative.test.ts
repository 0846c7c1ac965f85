// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { formatRelative } from './format-relative';
import type { LanguageCode } from './languages';

const now = new Date(2025, 2, 20, 12, 0).getTime();
const second = 1000;
const minute = 60 * second;
const hour = 60 * minute;
const day = 24 * hour;

const justNow: Record<LanguageCode, string> = {
  en: 'just now',
  ru: 'только что',
  uz: 'hozirgina',
};

describe('formatRelative', () => {
  it.each<[LanguageCode, number, string]>([
    ['en', 59 * second, 'just now'],
    ['en', 0, 'just now'],
    ['en', -5 * minute, 'just now'],
    ['en', 60 * second, '1 minute ago'],
    ['en', 59 * minute + 59 * second, '59 minutes ago'],
    ['en', 90 * minute, '1 hour ago'],
    ['en', 23 * hour, '23 hours ago'],
    ['en', day, 'yesterday'],
    ['en', 6 * day, '6 days ago'],
    ['en', 7 * day, '13 Mar 2025'],
    ['ru', 30 * second, 'только что'],
    ['ru', 5 * minute, '5 минут назад'],
    ['ru', day + hour, 'вчера'],
    ['ru', 8 * day, '12 мар. 2025 г.'],
    ['uz', 30 * second, 'hozirgina'],
    ['uz', minute, '1 daqiqa oldin'],
    ['uz', 90 * minute, '1 soat oldin'],
    ['uz', 23 * hour + 59 * minute, '23 soat oldin'],
    ['uz', day, 'kecha'],
    ['uz', 2 * day, '2 kun oldin'],
    ['uz', 6 * day + 23 * hour, '6 kun oldin'],
    ['uz', 8 * day, '12-mart 2025'],
  ])('tells %s, %d ms ago, as %j', (code, elapsed, expected) => {
    expect(formatRelative(code, justNow[code], now - elapsed, now)).toBe(expected);
  });

  it('accepts a date or date text as the time', () => {
    const tenMinutesAgo = new Date(now - 10 * minute);
    expect(formatRelative('uz', justNow.uz, tenMinutesAgo, now)).toBe('10 daqiqa oldin');
    expect(formatRelative('uz', justNow.uz, tenMinutesAgo.toISOString(), now)).toBe(
      '10 daqiqa oldin',
    );
  });

  it('measures from the current time when none is given', () => {
    expect(formatRelative('en', justNow.en, Date.now() - 3 * hour)).toBe('3 hours ago');
  });
});
