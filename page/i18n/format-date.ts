import { toDate, type DateInput } from './date-input';
import { localeTags, type LanguageCode } from './languages';

const uzbekMonths = [
  'yanvar',
  'fevral',
  'mart',
  'aprel',
  'may',
  'iyun',
  'iyul',
  'avgust',
  'sentabr',
  'oktabr',
  'noyabr',
  'dekabr',
];

function uzbekDayMonth(date: Date): string {
  return `${date.getDate()}-${uzbekMonths[date.getMonth()]}`;
}

function twoDigits(value: number): string {
  return String(value).padStart(2, '0');
}

// Uzbek dates are written by hand, so that they read the same (5-mart 2025, 07:05) whatever
// locale data the web view carries.
function uzbekDate(date: Date, withTime: boolean): string {
  const day = `${uzbekDayMonth(date)} ${date.getFullYear()}`;
  if (!withTime) return day;
  return `${day}, ${twoDigits(date.getHours())}:${twoDigits(date.getMinutes())}`;
}

const formatters = new Map<string, Intl.DateTimeFormat>();

function localeFormatter(code: LanguageCode, withTime: boolean): Intl.DateTimeFormat {
  const key = `${code}:${withTime}`;
  let formatter = formatters.get(key);
  if (!formatter) {
    const time: Intl.DateTimeFormatOptions = withTime ? { hour: '2-digit', minute: '2-digit' } : {};
    formatter = new Intl.DateTimeFormat(localeTags[code], {
      day: 'numeric',
      month: 'short',
      year: 'numeric',
      ...time,
    });
    formatters.set(key, formatter);
  }
  return formatter;
}

const dayMonthFormatters = new Map<LanguageCode, Intl.DateTimeFormat>();

function dayMonthFormatter(code: LanguageCode): Intl.DateTimeFormat {
  let formatter = dayMonthFormatters.get(code);
  if (!formatter) {
    formatter = new Intl.DateTimeFormat(localeTags[code], { day: 'numeric', month: 'short' });
    dayMonthFormatters.set(code, formatter);
  }
  return formatter;
}

/**
 * A date for tight places such as a chart's axis: the day and month alone when the date falls in
 * the current year (5-mart, 5 мар., 5 Mar), otherwise the whole date with its year.
 */
export function formatShortDate(code: LanguageCode, input: DateInput, now = new Date()): string {
  const date = toDate(input);
  if (date.getFullYear() !== now.getFullYear()) return formatDate(code, date);
  return code === 'uz' ? uzbekDayMonth(date) : dayMonthFormatter(code).format(date);
}

/** A date in local time, with the time of day when asked. */
export function formatDate(code: LanguageCode, input: DateInput, withTime = false): string {
  const date = toDate(input);
  if (code === 'uz') return uzbekDate(date, withTime);
  return localeFormatter(code, withTime).format(date);
}
