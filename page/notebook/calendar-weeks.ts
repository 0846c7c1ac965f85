import { dayKey } from '../documents/day-key';

const DAYS_IN_WEEK = 7;

/** The local date a day key names, at midnight. */
export function dateOfDayKey(day: string): Date {
  const [year, month, date] = day.split('-').map(Number);
  return new Date(year, month - 1, date);
}

// Weeks begin on Monday, as in Uzbekistan and Russia. The date is stepped by calendar days, not
// by 24-hour periods, so a week holding a clock change still starts at a midnight.
function mondayOf(date: Date): Date {
  const back = (date.getDay() + DAYS_IN_WEEK - 1) % DAYS_IN_WEEK;
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() - back);
}

/** The day key of the Monday of the week holding the moment. */
export function weekKey(time: number | Date): string {
  return dayKey(mondayOf(new Date(time)));
}

/** The Monday day keys of the last `count` weeks, oldest first; the last is this week's. */
export function lastWeeks(count: number, now: number = Date.now()): string[] {
  const monday = mondayOf(new Date(now));
  return Array.from({ length: count }, (_, index) =>
    dayKey(
      new Date(
        monday.getFullYear(),
        monday.getMonth(),
        monday.getDate() - (count - 1 - index) * DAYS_IN_WEEK,
      ),
    ),
  );
}

export interface WeekWords {
  /** The day key of the week's Monday. */
  readonly week: string;
  readonly words: number;
}

/** The words of each of the last `count` weeks, oldest first, from the daily activity. */
export function wordsPerWeek(
  activity: Readonly<Record<string, number>>,
  count: number,
  now: number = Date.now(),
): WeekWords[] {
  const totals = new Map(lastWeeks(count, now).map((week) => [week, 0]));
  for (const [day, words] of Object.entries(activity)) {
    if (!/^\d{4}-\d{2}-\d{2}$/.test(day) || !(words > 0)) continue;
    const week = weekKey(dateOfDayKey(day));
    const total = totals.get(week);
    if (total !== undefined) totals.set(week, total + words);
  }
  return [...totals].map(([week, words]) => ({ week, words }));
}

/**
 * The calendar days from today to a day key: 0 on the day itself, negative once it has passed.
 * Counting between the two dates' UTC midnights leaves clock changes out of the sum.
 */
export function daysUntil(day: string, now: number = Date.now()): number {
  const target = dateOfDayKey(day);
  const today = new Date(now);
  const targetDay = Date.UTC(target.getFullYear(), target.getMonth(), target.getDate());
  const todayDay = Date.UTC(today.getFullYear(), today.getMonth(), today.getDate());
  return Math.round((targetDay - todayDay) / 86_400_000);
}
