// @vitest-environment node
import { afterAll, describe, expect, it, vi } from 'vitest';
import { lastDays, streakDays, wordsToday } from './activity';
import { dayKey } from './day-key';

// Half an hour into the first day of summer time in Berlin, where the day before had only 23
// hours: stepping back by 24-hour periods would skip a date here.
vi.stubEnv('TZ', 'Europe/Berlin');
const NOW = new Date(2025, 2, 31, 0, 30).getTime();

afterAll(() => {
  vi.unstubAllEnvs();
});

function daysAgo(days: number): string {
  const now = new Date(NOW);
  return dayKey(new Date(now.getFullYear(), now.getMonth(), now.getDate() - days));
}

function activityOn(entries: Record<number, number>): Record<string, number> {
  return Object.fromEntries(
    Object.entries(entries).map(([back, words]) => [daysAgo(+back), words]),
  );
}

describe('streakDays', () => {
  it.each([
    ['words yesterday and the two days before, none today', { 1: 10, 2: 5, 3: 8 }, 3],
    ['words today only', { 0: 12 }, 1],
    ['words today and yesterday', { 0: 1, 1: 1 }, 2],
    ['none today and none yesterday, but earlier', { 2: 40, 3: 40 }, 0],
    ['a zero entry breaking the run', { 0: 3, 1: 0, 2: 9 }, 1],
    ['nothing at all', {}, 0],
  ])('counts %s', (_case, entries, streak) => {
    expect(streakDays(activityOn(entries), NOW)).toBe(streak);
  });

  it('stops at 400 days', () => {
    const entries: Record<number, number> = {};
    for (let back = 0; back < 450; back += 1) entries[back] = 1;
    expect(streakDays(activityOn(entries), NOW)).toBe(400);
  });
});

describe('lastDays', () => {
  it('lists the days from the oldest to today, stepping calendar dates', () => {
    const days = lastDays({ [daysAgo(0)]: 7, [daysAgo(2)]: 3 }, 4, NOW);
    expect(days).toEqual([
      { day: '2025-03-28', words: 0 },
      { day: '2025-03-29', words: 3 },
      { day: '2025-03-30', words: 0 },
      { day: '2025-03-31', words: 7 },
    ]);
  });

  it('reads today’s words, or 0', () => {
    expect(wordsToday(activityOn({ 0: 42 }), NOW)).toBe(42);
    expect(wordsToday({}, NOW)).toBe(0);
  });
});
