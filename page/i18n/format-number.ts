import { localeTags, type LanguageCode } from './languages';

const formatters = new Map<LanguageCode, Intl.NumberFormat>();

function formatterFor(code: LanguageCode): Intl.NumberFormat {
  let formatter = formatters.get(code);
  if (!formatter) {
    formatter = new Intl.NumberFormat(localeTags[code], {
      useGrouping: true,
      maximumFractionDigits: 3,
    });
    formatters.set(code, formatter);
  }
  return formatter;
}

// Ordinary spaces, no-break spaces and narrow no-break spaces, whichever the locale groups with.
const spaces = /[ \u00a0\u202f]/g;

/** A number in the language's decimal format, its spaces made unbreakable so it never wraps. */
export function formatNumber(code: LanguageCode, value: number): string {
  return formatterFor(code).format(value).replace(spaces, '\u00a0');
}
