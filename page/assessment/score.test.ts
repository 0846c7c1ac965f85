// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { band, cefrLevel, testAssessment } from '../home/test-assessments';
import type { OverallScore } from './assessment-result';
import { humanizeKey, scoreOf, scoreText } from './score';

function overall(fields: Partial<OverallScore>): OverallScore {
  return {
    score: 0,
    scale: 'ielts_band',
    band: null,
    level: null,
    label: '',
    summary: '',
    ...fields,
  };
}

describe('scoreOf', () => {
  it.each([
    ['nothing', null, '—', null, null],
    ['a bare whole band', 7, '7.0', 7, null],
    ['an IELTS band', band(6.5), '6.5', 6.5, null],
    ['a CEFR level', cefrLevel('B2', 68), 'B2', 68, 'B2'],
    ['a percentage with a half', overall({ scale: 'percent', score: 72.5 }), '73', 72.5, null],
    ['a small score off the band scale', overall({ scale: 'percent', score: 7 }), '7.0', 7, null],
    ['a score that is not a number', overall({ score: Number.NaN }), '—', null, null],
    ['a band before the score', overall({ band: 6, score: 60 }), '6.0', 6, null],
  ])('reads %s', (_, input, text, value, level) => {
    expect(scoreOf(input)).toEqual({ text, value, level });
  });
});

describe('scoreText', () => {
  it.each([
    ['full', band(6), '6.0'],
    ['quick', band(6.5), '≈6.5'],
    ['quick', overall({ score: Number.NaN }), '—'],
  ] as const)('gives a %s result the badge %#', (mode, score, text) => {
    expect(scoreText(testAssessment(score, undefined, mode).result)).toBe(text);
  });
});

describe('humanizeKey', () => {
  it.each([
    ['reader-model-2-1', 'Reader Model 2.1'],
    ['task_response', 'Task Response'],
    ['  lexical -- resource ', 'Lexical Resource'],
    ['v-4', 'V 4'],
    ['', ''],
  ])('reads %j as %j', (key, text) => {
    expect(humanizeKey(key)).toBe(text);
  });
});
