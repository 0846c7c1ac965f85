// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { catalog as en } from '../locales/en/index';
import { catalog as ru } from '../locales/ru/index';
import { catalog as uz } from '../locales/uz/index';
import { bindI18n } from '../i18n/bind-i18n';
import { errorMessage } from './error-message';

// Every code the centre, the relay or the jobs can end a call with.
const codes = [
  'network',
  'timeout',
  'insecure_url',
  'bad_url',
  'not_a_centre',
  'rate_limited',
  'server_error',
  'text_too_short',
  'text_too_long',
  'refused',
  'ai_unavailable',
  'ai_budget_exhausted',
  'feature_disabled',
  'client_ref_conflict',
  'validation_error',
  'invalid_output',
  'not_found',
  'assessment_failed',
  'no_centre',
];

describe('errorMessage', () => {
  it.each([
    ['a code', 'timeout', 'Your centre took too long to answer. Try again in a moment.'],
    ['a record', { code: 'rate_limited', message: 'x', status: 429 }, en.errors.rate_limited],
    ['an unknown code', 'flux_capacitor', 'Something went wrong. Try again.'],
    ['a code that names no entry of its own', 'constructor', en.errors.unknown],
    ['a record without a code', { message: '', status: 0 } as never, en.errors.unknown],
    ['nothing', null, en.errors.unknown],
    [
      'a failed assessment',
      'assessment_failed',
      'The assessment didn’t finish. Your draft is safe — try again in a minute.',
    ],
    [
      'a short text with its counts',
      {
        code: 'text_too_short',
        message: '',
        status: 422,
        details: { word_count: 12, minimum_words: 50 },
      },
      'The text has 12 words; your centre needs at least 50.',
    ],
    [
      'a short text of one word',
      {
        code: 'text_too_short',
        message: '',
        status: 422,
        details: { word_count: 1, minimum_words: 50 },
      },
      'The text has 1 word; your centre needs at least 50.',
    ],
    [
      'a short text with only one count',
      { code: 'text_too_short', message: '', status: 422, details: { word_count: 12 } },
      en.errors.text_too_short,
    ],
  ])('reads %s', (_name, error, message) => {
    expect(errorMessage(bindI18n({ lang: 'en', m: en }), error)).toBe(message);
  });

  it.each([
    ['en', en],
    ['ru', ru],
    ['uz', uz],
  ] as const)('has a message of its own for every code in %s', (lang, m) => {
    for (const code of codes) {
      const message = errorMessage(bindI18n({ lang, m }), code);
      expect(message, code).not.toBe(m.errors.unknown);
      expect(message, code).not.toMatch(/\{/);
    }
  });
});

describe('errorMessage in Russian', () => {
  it.each([
    [21, 'В тексте 21 слово, а вашему центру нужно не меньше 50.'],
    [3, 'В тексте 3 слова, а вашему центру нужно не меньше 50.'],
    [11, 'В тексте 11 слов, а вашему центру нужно не меньше 50.'],
  ])('agrees "слово" with a length of %i', (count, message) => {
    const error = {
      code: 'text_too_short',
      message: '',
      status: 422,
      details: { word_count: count, minimum_words: 50 },
    };
    expect(errorMessage(bindI18n({ lang: 'ru', m: ru }), error)).toBe(message);
  });
});
