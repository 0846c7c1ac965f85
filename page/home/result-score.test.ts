import { describe, expect, it } from 'vitest';
import type { OverallScore } from '../assessment/assessment-result';
import { scoreOf, scoreText } from './result-score';
import { band, cefrLevel, testAssessment } from './test-assessments';

const percent: OverallScore = {
  score: 72.5,
  scale: 'percent',
  band: null,
  level: null,
  label: '',
  summary: '',
};

describe('score readings', () => {
  it.each([
    ['nothing', null, '—', null],
    ['a bare band', 7, '7.0', 7],
    ['an IELTS band', band(6.5), '6.5', 6.5],
    ['a CEFR level', cefrLevel('B2', 68), 'B2', 68],
    ['a score out of 100', percent, '73', 72.5],
  ])('reads %s', (_, overall, text, value) => {
    expect(scoreOf(overall)).toMatchObject({ text, value });
  });

  it.each([
    ['full', band(6), '6.0'],
    ['quick', band(6), '≈6.0'],
  ] as const)('marks a %s result’s badge', (mode, overall, text) => {
    expect(scoreText(testAssessment(overall, undefined, mode).result)).toBe(text);
  });
});
