import type { catalog as englishCatalog } from '../locales/en/index';

export type PluralCategory = 'one' | 'few' | 'many' | 'other';

/**
 * Plural forms of one message, `{n}` standing for the count. Each language gives the categories
 * its grammar has; `other` is always there because every missing category falls back to it.
 */
export interface Plural {
  readonly one?: string;
  readonly few?: string;
  readonly many?: string;
  readonly other: string;
}

/** One row of a two-column list, such as a shortcut and what it does. */
export type TextPair = readonly [string, string];

/** One planned paragraph of a structure: the margin label and the hint shown while it is empty. */
export interface Paragraph {
  readonly label: string;
  readonly hint: string;
}

type IsPluralRecord<T> = T extends { other: string }
  ? Exclude<keyof T, PluralCategory> extends never
    ? true
    : false
  : false;

/**
 * The shape every language must give, derived from the English catalog: texts become any text,
 * plural records become `Plural` (so Russian can add `few` and `many` and Uzbek can give only
 * `other`), and records, lists and pairs keep their structure.
 */
export type Localized<T> = T extends string
  ? string
  : IsPluralRecord<T> extends true
    ? Plural
    : { readonly [K in keyof T]: Localized<T[K]> };

/** A whole catalog: sections, then keys, some nested further. */
export type Catalog = Localized<typeof englishCatalog>;

export type SectionName = keyof Catalog;
