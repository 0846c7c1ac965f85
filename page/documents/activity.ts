import type { Activity } from './document-record';
import { dayKey, dayKeyBefore } from './day-key';
import { storedNumber } from './stored-values';

/** The longest streak counted; older days are not looked at. */
export const MAX_STREAK_DAYS = 400;

export interface DayWords {
  readonly day: string;
  readonly words: number;
}

/** The words of one day; 0 for a day without an entry or with an entry that is no number. */
export function wordsOn(activity: Activity, day: string): number {
  return storedNumber(activity[day]) ?? 0;
}

/** Today's words. */
export function wordsToday(activity: Activity, now: number = Date.now()): number {
  return wordsOn(activity, dayKey(now));
}

/** The activity with `words` more on the day of `now`. */
export function addWords(activity: Activity, words: number, now: number = Date.now()): Activity {
  const day = dayKey(now);
  return { ...activity, [day]: wordsOn(activity, day) + words };
}

/** The last `n` calendar days up to today, oldest first, each with its words. */
export function lastDays(activity: Activity, n: number, now: number = Date.now()): DayWords[] {
  const days: DayWords[] = [];
  for (let back = n - 1; back >= 0; back -= 1) {
    const day = dayKeyBefore(now, back);
    days.push({ day, words: wordsOn(activity, day) });
  }
  return days;
}

/**
 * The number of consecutive days with words, counted back from today. Today may still be
 * empty without breaking a streak that ended yesterday.
 */
export function streakDays(activity: Activity, now: number = Date.now()): number {
  let streak = 0;
  for (let back = 0; back < MAX_STREAK_DAYS; back += 1) {
    if (wordsOn(activity, dayKeyBefore(now, back)) > 0) streak += 1;
    else if (back > 0) break;
  }
  return streak;
}
