// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { catalog as en } from '../locales/en/index';
import { catalog as ru } from '../locales/ru/index';
import { catalog as uz } from '../locales/uz/index';
import { catalogTexts as texts, leaves } from './catalog-leaves';
import type { Catalog } from './catalog-types';

const catalogs: Record<'en' | 'ru' | 'uz', Catalog> = { en, ru, uz };
// The one text that is empty on purpose: the blank page's paragraph has a hint but no label.
const emptyByDesign = new Set(['templates.items.blank.sections.0.label']);

function shape(catalog: Catalog): string[] {
  return leaves(catalog).map(({ path, kind }) => `${path}: ${kind}`);
}

function pluralCategories(catalog: Catalog): Array<[string, string[]]> {
  return leaves(catalog)
    .filter((leaf) => leaf.kind === 'plural')
    .map(({ path, value }) => [path, Object.keys(value as object).sort()]);
}

describe('the three catalogs', () => {
  it('hold only texts, plural records, lists and records', () => {
    for (const catalog of Object.values(catalogs)) {
      expect(leaves(catalog).filter((leaf) => leaf.kind === 'other')).toEqual([]);
    }
  });

  it.each(['ru', 'uz'] as const)('%s has the key tree of the English catalog', (code) => {
    expect(shape(catalogs[code])).toEqual(shape(en));
  });

  it.each(['en', 'ru', 'uz'] as const)('%s has no empty text', (code) => {
    const empty = texts(catalogs[code])
      .filter(([path, text]) => text.trim() === '' && !emptyByDesign.has(path))
      .map(([path]) => path);
    expect(empty).toEqual([]);
  });

  it.each([
    ['en', ['one', 'other']],
    ['ru', ['few', 'many', 'one', 'other']],
    ['uz', ['other']],
  ] as const)('%s gives the plural categories of its grammar', (code, expected) => {
    // A form that reads the same for every count, such as "{n} мин", may stand alone as other.
    const wrong = pluralCategories(catalogs[code]).filter(
      ([, found]) => found.join() !== expected.join() && found.join() !== 'other',
    );
    expect(wrong).toEqual([]);
  });

  it('name the languages and the product the same way everywhere', () => {
    for (const catalog of Object.values(catalogs)) {
      expect(catalog.lang).toEqual({ uz: 'O‘zbekcha', ru: 'Русский', en: 'English' });
      expect(catalog.common.appName).toBe('Inkharbor Writer');
    }
  });

  it('spell the Uzbek o‘ and g‘ with the turned comma only', () => {
    const misspelt = texts(uz).filter(([, text]) => /[oOgG]['`ʻʼ’]/.test(text));
    expect(misspelt).toEqual([]);
  });
});

describe('the texts every language must word exactly so', () => {
  it.each([
    [
      'common.words',
      (m: Catalog) => m.common.words,
      { one: '{n} word', other: '{n} words' },
      { one: '{n} слово', few: '{n} слова', many: '{n} слов', other: '{n} слова' },
      { other: '{n} so‘z' },
    ],
    [
      'common.minutes',
      (m: Catalog) => m.common.minutes,
      { one: '{n} min', other: '{n} min' },
      { other: '{n} мин' },
      { other: '{n} daqiqa' },
    ],
    ['common.justNow', (m: Catalog) => m.common.justNow, 'just now', 'только что', 'hozirgina'],
    [
      'nav.newSession',
      (m: Catalog) => m.nav.newSession,
      'New session',
      'Новое занятие',
      'Yangi mashg‘ulot',
    ],
    ['settings.themeLight', (m: Catalog) => m.settings.themeLight, 'Paper', 'Бумага', 'Qog‘oz'],
    [
      'settings.themeDark',
      (m: Catalog) => m.settings.themeDark,
      'Espresso',
      'Эспрессо',
      'Espresso',
    ],
  ])('%s', (_key, pick, english, russian, uzbek) => {
    expect([pick(en), pick(ru), pick(uz)]).toEqual([english, russian, uzbek]);
  });
});
