import { beforeAll, describe, expect, it } from 'vitest';
import { band, cefrLevel, testAssessment } from '../home/test-assessments';
import { bindI18n } from '../i18n/bind-i18n';
import { currentI18n, messages } from '../i18n/current';
import { setLanguage } from '../i18n/set-language';
import type { AssessmentMode, OverallScore } from './assessment-result';
import {
  bandUpOf,
  chartDate,
  dialCaption,
  eyebrowText,
  headlineText,
  minutesSpent,
  wordChip,
} from './report-texts';

beforeAll(async () => {
  await setLanguage('en');
});

const percent: OverallScore = {
  score: 72,
  scale: 'percent',
  band: null,
  level: null,
  label: '',
  summary: '',
};

function result(overall: OverallScore, mode: AssessmentMode = 'full') {
  return testAssessment(overall, undefined, mode).result;
}

describe('the hero’s texts', () => {
  it.each([
    [
      'a full band',
      result(band(6.5)),
      'Full assessment · Overall band',
      'Competent user',
      'out of 9',
    ],
    [
      'a full level',
      result(cefrLevel('B2', 68)),
      'Full assessment · CEFR level',
      'Upper intermediate',
      null,
    ],
    ['a full percentage', result(percent), 'Full assessment · Overall score', '72', null],
    ['a quick band', result(band(7), 'quick'), 'Quick check · Estimate', 'Good user', 'Estimate'],
    [
      'a labelled result',
      result({ ...band(5), label: 'Nearly there' }),
      'Full assessment · Overall band',
      'Nearly there',
      'out of 9',
    ],
  ])('read %s', (_, theResult, eyebrow, headline, caption) => {
    const m = messages();
    expect(eyebrowText(m, theResult)).toBe(eyebrow);
    expect(headlineText(m, theResult)).toBe(headline);
    expect(dialCaption(m, theResult)).toBe(caption);
  });
});

describe('wordChip', () => {
  it.each([
    ['enough words', { count: 260, minimum: 250, ok: true }, 0, '260 words', true],
    ['a count only the draft knows', { count: 0, minimum: 0, ok: true }, 212, '212 words', true],
    ['too few words', { count: 180, minimum: 250, ok: false }, 180, '180 words — under 250', false],
    ['a shortfall without a minimum', { count: 90, minimum: 0, ok: false }, 90, '90 words', false],
    ['one word', { count: 1, minimum: 0, ok: true }, 1, '1 word', true],
    ['one word too few', { count: 1, minimum: 1500, ok: false }, 1, '1 word — under 1,500', false],
  ])('reads %s', (_, wordCount, storedCount, text, ok) => {
    const stored = testAssessment(band(6));
    stored.wordCount = storedCount;
    stored.result.word_count = wordCount;
    expect(wordChip(currentI18n(), stored)).toEqual({ text, ok });
  });
});

describe('small readings', () => {
  it.each([
    [0, null],
    [29, null],
    [30, 1],
    [89, 1],
    [90, 2],
    [2400, 40],
  ])('counts %i seconds as %j minutes', (seconds, minutes) => {
    expect(minutesSpent(seconds)).toBe(minutes);
  });

  it.each([
    [
      { target: 7, focus: 'Linking' },
      { target: '7.0', focus: 'Linking' },
    ],
    [
      { target: 'C1', focus: 'Range' },
      { target: 'C1', focus: 'Range' },
    ],
    [{ target: 7 }, null],
    [{ target: 7, focus: '  ' }, null],
    [null, null],
  ])('reads the band-up %j', (bandUp, expected) => {
    const theResult = { ...result(band(6)), band_up: bandUp };
    expect(bandUpOf(theResult)).toEqual(expected);
  });

  it.each([
    ['en', '9 Mar'],
    ['uz', '9-mart'],
    ['ru', '9 мар.'],
  ] as const)('writes a chart date of this year in %s as %j', (lang, short) => {
    const i18n = bindI18n({ lang, m: messages() });
    expect(chartDate(i18n, new Date(2025, 2, 9, 7, 5), new Date(2025, 5, 1))).toBe(short);
  });
});
