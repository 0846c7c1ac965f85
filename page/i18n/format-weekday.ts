import { toDate, type DateInput } from './date-input';
import { localeTags, type LanguageCode } from './languages';

// Sunday first, the order of Date.getDay.
const uzbekWeekdays = ['Ya', 'Du', 'Se', 'Ch', 'Pa', 'Ju', 'Sh'];

const formatters = new Map<LanguageCode, Intl.DateTimeFormat>();

function weekdayFormatter(code: LanguageCode): Intl.DateTimeFormat {
  let formatter = formatters.get(code);
  if (!formatter) {
    formatter = new Intl.DateTimeFormat(localeTags[code], { weekday: 'short' });
    formatters.set(code, formatter);
  }
  return formatter;
}

/** The short name of the date's weekday in local time, as the week chart labels its bars. */
export function formatWeekday(code: LanguageCode, input: DateInput): string {
  const date = toDate(input);
  if (code === 'uz') return uzbekWeekdays[date.getDay()] ?? '';
  // Some locales abbreviate with a full stop ("пн." in older data); the chart has no room for it.
  return weekdayFormatter(code).format(date).replace('.', '');
}
