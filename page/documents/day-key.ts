function twoDigits(value: number): string {
  return String(value).padStart(2, '0');
}

/** The local calendar date of a moment as year-month-day, such as "2025-03-07". */
export function dayKey(time: number | Date): string {
  const date = new Date(time);
  const year = String(date.getFullYear()).padStart(4, '0');
  return `${year}-${twoDigits(date.getMonth() + 1)}-${twoDigits(date.getDate())}`;
}

/** The day key of the local calendar date `days` days before the moment. */
export function dayKeyBefore(time: number, days: number): string {
  const date = new Date(time);
  // Stepping the date itself, not 24-hour periods, keeps days right across clock changes.
  return dayKey(new Date(date.getFullYear(), date.getMonth(), date.getDate() - days));
}
