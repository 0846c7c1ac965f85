// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { testDocument } from '../documents/test-documents';
import { daysUntil, lastWeeks, weekKey, wordsPerWeek } from './calendar-weeks';
import { tasksLeft, weekPlan } from './week-plan';

// Berlin moves its clocks in March and October, so the calendar steps are tested against them.
vi.stubEnv('TZ', 'Europe/Berlin');

const at = (text: string) => new Date(text).getTime();

describe('weekKey', () => {
  it.each([
    ['a Monday morning', '2026-03-23T00:30:00', '2026-03-23'],
    ['a Sunday night', '2026-03-29T23:30:00', '2026-03-23'],
    ['the spring clock change', '2026-03-29T03:30:00', '2026-03-23'],
    ['the autumn clock change', '2026-10-25T02:30:00', '2026-10-19'],
    ['New Year in a week begun in December', '2027-01-01T12:00:00', '2026-12-28'],
    ['a week that starts on 1 January', '2024-01-07T12:00:00', '2024-01-01'],
  ])('%s', (_, moment, monday) => {
    expect(weekKey(at(moment))).toBe(monday);
  });
});

describe('wordsPerWeek', () => {
  it('sums the days into Monday weeks across a year end and a clock change', () => {
    const activity = {
      '2026-12-27': 100, // a Sunday: the week before
      '2026-12-28': 200,
      '2027-01-03': 50, // the Sunday closing the week that crosses the year end
      '2027-01-04': 7,
      '2026-10-25': 30, // the autumn clock change, eleven weeks back
      '2026-10-18': 999, // outside the twelve weeks
      'not-a-day': 5,
    };
    const weeks = wordsPerWeek(activity, 12, at('2027-01-05T10:00:00'));
    expect(weeks).toHaveLength(12);
    expect(weeks[0]).toEqual({ week: '2026-10-19', words: 30 });
    expect(weeks.slice(-3)).toEqual([
      { week: '2026-12-21', words: 100 },
      { week: '2026-12-28', words: 250 },
      { week: '2027-01-04', words: 7 },
    ]);
  });

  it('lists twelve distinct Mondays over the spring clock change', () => {
    const weeks = lastWeeks(12, at('2026-04-02T09:00:00'));
    expect(new Set(weeks).size).toBe(12);
    expect(weeks.slice(-2)).toEqual(['2026-03-23', '2026-03-30']);
  });
});

describe('daysUntil', () => {
  it.each([
    ['the day itself', '2026-03-29', '2026-03-29T23:59:00', 0],
    ['over the spring clock change', '2026-03-30', '2026-03-28T00:10:00', 2],
    ['over the autumn clock change', '2026-10-26', '2026-10-24T23:50:00', 2],
    ['over a year end', '2027-01-02', '2026-12-30T08:00:00', 3],
    ['a day already past', '2026-03-01', '2026-03-03T08:00:00', -2],
  ])('%s', (_, day, now, days) => {
    expect(daysUntil(day, at(now))).toBe(days);
  });
});

describe('weekPlan', () => {
  const now = at('2026-03-26T12:00:00'); // a Thursday
  const written = (task: 'task1' | 'task2', created: string, words = 260) =>
    testDocument({ exam: 'ielts_academic', task, createdAt: at(created), words });

  it('counts the drafts of this week that reached the task length', () => {
    const plan = weekPlan(
      [
        written('task2', '2026-03-23T00:10:00'),
        written('task2', '2026-03-26T09:00:00'),
        written('task2', '2026-03-25T09:00:00', 120), // begun, not finished
        written('task1', '2026-03-22T23:50:00'), // last Sunday
        testDocument({ exam: 'ielts_general', task: 'task1', createdAt: now, words: 200 }),
      ],
      'ielts_academic',
      now,
    );
    expect(plan).toEqual([
      { task: 'task2', planned: 2, done: 2 },
      { task: 'task1', planned: 1, done: 0 },
    ]);
    expect(tasksLeft(plan)).toBe(1);
  });

  it('never counts more left than planned when the writer does extra', () => {
    const plan = weekPlan(
      [1, 2, 3].map(() => written('task2', '2026-03-24T10:00:00')),
      'ielts_academic',
      now,
    );
    expect(plan[0].done).toBe(3);
    expect(tasksLeft(plan)).toBe(1);
  });
});
