// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { catalog as en } from '../locales/en/index';
import { catalog as ru } from '../locales/ru/index';
import { catalog as uz } from '../locales/uz/index';
import { catalogTexts, leaves } from './catalog-leaves';
import type { Catalog } from './catalog-types';

// The slips a native reader finds first. Each rule is a pattern that reads wrong in its language;
// a text that matches one names itself in the failure.

type Code = 'en' | 'ru' | 'uz';
const catalogs: Record<Code, Catalog> = { en, ru, uz };

interface Slip {
  readonly name: string;
  readonly languages: readonly Code[];
  readonly pattern: RegExp;
}

// A placeholder that always stands for a number.
const COUNT = String.raw`\{(?:n|count|min|max|total|minimum_words|word_count)\}\+?`;

const slips: readonly Slip[] = [
  { name: 'a straight double quote', languages: ['en', 'ru', 'uz'], pattern: /"/ },
  { name: 'a straight apostrophe or backtick', languages: ['en', 'ru', 'uz'], pattern: /['`]/ },
  { name: 'a modifier letter for o‘, g‘ or ’', languages: ['en', 'ru', 'uz'], pattern: /[ʻʼ]/ },
  { name: 'English quotation marks', languages: ['ru', 'uz'], pattern: /[“”„]/ },
  { name: 'Russian quotation marks', languages: ['en'], pattern: /[«»]/ },
  {
    name: 'a suffix after an apostrophe on a name',
    languages: ['uz'],
    pattern: /(?:Writer|Inkharbor|[A-Z]{2,})[’‘]\p{L}/u,
  },
  {
    // After a vowel the possessive is "-ngiz" (mavzungiz, inshongiz), never "-ingiz".
    name: 'the possessive "-ingiz" after a vowel',
    languages: ['uz'],
    pattern: /\p{L}[aeiou](?:ingiz|ing)(?!\p{L})|\p{L}[aeiou]ingiz/iu,
  },
  { name: '"a" before a vowel', languages: ['en'], pattern: /\ba (?=[aeioAEIO]|Inkharbor)/ },
  {
    name: 'a count joined to a noun outside a plural record',
    languages: ['en'],
    pattern: new RegExp(
      `${COUNT}\\s+(?:words?|minutes?|days?|hours?|corrections?|assessments?|paragraphs?|characters?|drafts?|parts?)\\b`,
    ),
  },
  {
    name: 'a count joined to a noun outside a plural record',
    languages: ['ru'],
    pattern: new RegExp(
      `${COUNT}\\s+(?:слов|минут|дн|дней|час|исправлен|оцен|абзац|знак|черновик|част)`,
      'u',
    ),
  },
];

/** The texts of a catalog that break a rule, as "path: text". */
function slipsOf(code: Code, slip: Slip): string[] {
  const plainTexts = new Set(
    leaves(catalogs[code])
      .filter((leaf) => leaf.kind === 'text')
      .map((leaf) => leaf.path),
  );
  const counting = slip.name.startsWith('a count');
  return catalogTexts(catalogs[code])
    .filter(([path, text]) => (!counting || plainTexts.has(path)) && slip.pattern.test(text))
    .map(([path, text]) => `${path}: ${text}`);
}

describe('the catalogs are free of known slips', () => {
  const cases = slips.flatMap((slip) =>
    slip.languages.map((code) => [code, slip.name, slip] as const),
  );
  it.each(cases)('%s has no %s', (code, _name, slip) => {
    expect(slipsOf(code, slip)).toEqual([]);
  });

  it.each(['en', 'ru', 'uz'] as const)('%s closes every quotation it opens', (code) => {
    const pairs = code === 'en' ? ['“', '”'] : ['«', '»'];
    const unbalanced = catalogTexts(catalogs[code]).filter(
      ([, text]) => text.split(pairs[0]).length !== text.split(pairs[1]).length,
    );
    expect(unbalanced).toEqual([]);
  });
});

describe('the slip patterns', () => {
  // Each rule has to catch the slip it was written for, or the test above proves nothing.
  it.each([
    ['uz', 'O‘z mavzuingiz, o‘z sur’atingiz', 'the possessive "-ingiz" after a vowel'],
    ['uz', 'Bu o‘z inshoingiz ekanini tekshiring', 'the possessive "-ingiz" after a vowel'],
    ['uz', 'Inkharbor Writer’da tayyorlandi', 'a suffix after an apostrophe on a name'],
    ['uz', 'PDF’dagi harflar', 'a suffix after an apostrophe on a name'],
    ['uz', 'Tugatgach, “Baholash” tugmasini bosing', 'English quotation marks'],
    ['ru', 'Нажмите "Оценить"', 'a straight double quote'],
    ['en', 'Open a Inkharbor Writer file', '"a" before a vowel'],
    ['en', '{count} words — under {min}', 'a count joined to a noun outside a plural record'],
    ['ru', 'от {n} слов', 'a count joined to a noun outside a plural record'],
    ['uz', 'o\u02bbzbek', 'a modifier letter for o‘, g‘ or ’'],
  ] as const)('%s: %j is a slip', (code, text, name) => {
    const caught = slips.filter(
      (slip) => slip.languages.includes(code) && slip.name === name && slip.pattern.test(text),
    );
    expect(caught).not.toEqual([]);
  });

  it.each([
    ['uz', 'O‘z mavzungiz, o‘z sur’atingiz, matningiz'],
    ['uz', 'Inkharbor Writer yordamida tayyorlandi'],
    ['uz', 'Savolni o‘qing va ingliz tilida yozing'],
    ['en', 'A backup is kept for an hour, a day and a week'],
    ['ru', 'Слов: {count} — меньше {min}'],
  ] as const)('%s: %j is not', (code, text) => {
    const caught = slips.filter(
      (slip) =>
        slip.languages.includes(code) &&
        !slip.name.startsWith('a count') &&
        slip.pattern.test(text),
    );
    expect(caught.map((slip) => slip.name)).toEqual([]);
  });
});

describe('placeholders', () => {
  function placeholders(value: unknown): string {
    const found = new Set(JSON.stringify(value).match(/\{\w+\}/g) ?? []);
    return [...found].sort().join(' ');
  }

  it.each(['ru', 'uz'] as const)('%s fills in what English fills in, key by key', (code) => {
    const english = new Map(leaves(en).map((leaf) => [leaf.path, placeholders(leaf.value)]));
    const differing = leaves(catalogs[code])
      .filter((leaf) => placeholders(leaf.value) !== english.get(leaf.path))
      .map((leaf) => `${leaf.path}: ${placeholders(leaf.value)}`);
    expect(differing).toEqual([]);
  });
});
