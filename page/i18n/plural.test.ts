// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { formatPlural, pluralForm } from './plural';

const russianWords = { one: '{n} слово', few: '{n} слова', many: '{n} слов', other: '{n} слова' };

describe('pluralForm', () => {
  it.each([
    [1, 'one'],
    [2, 'few'],
    [5, 'many'],
    [11, 'many'],
    [21, 'one'],
    [22, 'few'],
    [25, 'many'],
    [111, 'many'],
    [1.5, 'other'],
  ])('picks the Russian category of %d as %s', (count, category) => {
    const forms = { one: 'one', few: 'few', many: 'many', other: 'other' };
    expect(pluralForm('ru', forms, count)).toBe(category);
  });

  it.each([
    ['en', 1, 'one'],
    ['en', 0, 'other'],
    ['en', 2, 'other'],
  ] as const)('picks the English category of %s %d as %s', (code, count, category) => {
    expect(pluralForm(code, { one: 'one', other: 'other' }, count)).toBe(category);
  });

  it('falls back to other when the language has no form for the category', () => {
    expect(pluralForm('uz', { other: '{n} so‘z' }, 1)).toBe('{n} so‘z');
    expect(pluralForm('ru', { other: 'other' }, 1)).toBe('other');
  });
});

describe('formatPlural', () => {
  it('sets n to the formatted count', () => {
    expect(formatPlural('ru', russianWords, 21)).toBe('21 слово');
    expect(formatPlural('ru', russianWords, 12000)).toBe('12\u00a0000 слов');
    expect(formatPlural('en', { one: '{n} word', other: '{n} words' }, 1234)).toBe('1,234 words');
    expect(formatPlural('uz', { other: '{n} so‘z' }, 1)).toBe('1 so‘z');
  });

  it('fills the extra values and keeps the count as n', () => {
    const forms = { one: '{n} draft of {who}', other: '{n} drafts of {who}' };
    expect(formatPlural('en', forms, 2, { who: 'Aziz', n: 99 })).toBe('2 drafts of Aziz');
  });
});
