import type { Plural, PluralCategory } from './catalog-types';
import { formatNumber } from './format-number';
import { interpolate, type MessageValues } from './interpolate';
import { localeTags, type LanguageCode } from './languages';

const rules = new Map<LanguageCode, Intl.PluralRules>();

function rulesFor(code: LanguageCode): Intl.PluralRules {
  let found = rules.get(code);
  if (!found) {
    found = new Intl.PluralRules(localeTags[code]);
    rules.set(code, found);
  }
  return found;
}

function isCatalogCategory(category: Intl.LDMLPluralRule): category is PluralCategory {
  return category === 'one' || category === 'few' || category === 'many' || category === 'other';
}

/** The form of `forms` that the language's cardinal plural rule picks for `count`. */
export function pluralForm(code: LanguageCode, forms: Plural, count: number): string {
  const category = rulesFor(code).select(count);
  return (isCatalogCategory(category) ? forms[category] : undefined) ?? forms.other;
}

/** The chosen form with `{n}` set to the formatted count and any further values filled in. */
export function formatPlural(
  code: LanguageCode,
  forms: Plural,
  count: number,
  values: MessageValues = {},
): string {
  return interpolate(pluralForm(code, forms, count), { ...values, n: formatNumber(code, count) });
}
