import type { CatalogState } from './catalog-store';
import type { Catalog, Plural } from './catalog-types';
import type { DateInput } from './date-input';
import { formatDate } from './format-date';
import { formatNumber } from './format-number';
import { formatPlural } from './plural';
import { formatRelative } from './format-relative';
import { interpolate, type MessageValues } from './interpolate';
import type { LanguageCode } from './languages';

/** The catalog and the formatting functions of one language, as views use them. */
export interface I18n {
  readonly lang: LanguageCode;
  readonly m: Catalog;
  fmt(text: string, values?: MessageValues): string;
  plural(forms: Plural, count: number, values?: MessageValues): string;
  date(time: DateInput, withTime?: boolean): string;
  relative(time: DateInput): string;
  number(value: number): string;
}

const bound = new WeakMap<CatalogState, I18n>();

/**
 * The functions bound to one catalog state. They are built once per state and kept, so a view
 * gets the same object on every render until the language changes.
 */
export function bindI18n(state: CatalogState): I18n {
  const known = bound.get(state);
  if (known) return known;
  const { lang, m } = state;
  const i18n: I18n = {
    lang,
    m,
    fmt: interpolate,
    plural: (forms, count, values) => formatPlural(lang, forms, count, values),
    date: (time, withTime = false) => formatDate(lang, time, withTime),
    relative: (time) => formatRelative(lang, m.common.justNow, time),
    number: (value) => formatNumber(lang, value),
  };
  bound.set(state, i18n);
  return i18n;
}
