import { toDate, type DateInput } from './date-input';
import { formatDate } from './format-date';
import { localeTags, type LanguageCode } from './languages';

const minute = 60_000;
const hour = 60 * minute;
const day = 24 * hour;

interface Elapsed {
  minutes: number;
  hours: number;
  days: number;
}

// Uzbek is written by hand, like its dates; the numbers stay plain because they never reach
// the thousands before the date takes over.
function uzbekRelative({ minutes, hours, days }: Elapsed): string | null {
  if (minutes < 60) return `${minutes} daqiqa oldin`;
  if (hours < 24) return `${hours} soat oldin`;
  if (days < 7) return days === 1 ? 'kecha' : `${days} kun oldin`;
  return null;
}

const formatters = new Map<LanguageCode, Intl.RelativeTimeFormat>();

function relativeFormatter(code: LanguageCode): Intl.RelativeTimeFormat {
  let formatter = formatters.get(code);
  if (!formatter) {
    // "auto" lets one day back read as the locale's word for yesterday.
    formatter = new Intl.RelativeTimeFormat(localeTags[code], { numeric: 'auto' });
    formatters.set(code, formatter);
  }
  return formatter;
}

function localeRelative(code: LanguageCode, { minutes, hours, days }: Elapsed): string | null {
  const formatter = relativeFormatter(code);
  if (minutes < 60) return formatter.format(-minutes, 'minute');
  if (hours < 24) return formatter.format(-hours, 'hour');
  if (days < 7) return formatter.format(-days, 'day');
  return null;
}

/**
 * How long ago `input` was: `justNow` under a minute (also for a time in the future), then
 * minutes, hours and days, and the plain date from a week on.
 */
export function formatRelative(
  code: LanguageCode,
  justNow: string,
  input: DateInput,
  now: number = Date.now(),
): string {
  const time = toDate(input).getTime();
  const elapsed = now - time;
  if (elapsed < minute) return justNow;
  const parts: Elapsed = {
    minutes: Math.floor(elapsed / minute),
    hours: Math.floor(elapsed / hour),
    days: Math.floor(elapsed / day),
  };
  const text = code === 'uz' ? uzbekRelative(parts) : localeRelative(code, parts);
  return text ?? formatDate(code, time);
}
