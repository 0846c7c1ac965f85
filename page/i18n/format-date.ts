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

function twoDigits(value: number): string {
  return String(value).padStart(2, '0');
}

// Uzbek dates are written by hand, so that they read the same (5-mart 2025, 07:05) whatever
// locale data the web view carries.
function uzbekDate(date: Date, withTime: boolean): string {
  const day = `${date.getDate()}-${uzbekMonths[date.getMonth()]} ${date.getFullYear()}`;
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

/** A date in local time, with the time of day when asked. */
export function formatDate(code: LanguageCode, input: DateInput, withTime = false): string {
  const date = toDate(input);
  if (code === 'uz') return uzbekDate(date, withTime);
  return localeFormatter(code, withTime).format(date);
}
