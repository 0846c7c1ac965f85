// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { OverallScore } from '../assessment-result';
import { testI18n } from './pdf-test-support';
import { dialCaption, pdfDialFraction } from './report-dial';
import { headline } from './report-overview';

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

const i18n = testI18n();

describe('the dial and headline of a result', () => {
  it.each([
    {
      case: 'a CEFR level',
      score: overall({ scale: 'cefr', level: 'B2', score: 72 }),
      fraction: 4 / 6,
      caption: '72/100',
      title: 'Upper intermediate',
    },
    {
      case: 'an IELTS band',
      score: overall({ band: 6.5, score: 6.5 }),
      fraction: 6.5 / 9,
      caption: 'out of 9',
      title: 'Competent user',
    },
    {
      case: 'a band given as the score only',
      score: overall({ score: 7 }),
      fraction: 7 / 9,
      caption: 'out of 9',
      title: 'Good user',
    },
    {
      case: 'a score out of 100',
      score: overall({ scale: 'percent', score: 64 }),
      fraction: 0.64,
      caption: '',
      title: '',
    },
    {
      case: 'a result with its own label',
      score: overall({ band: 8, score: 8, label: 'Very good' }),
      fraction: 8 / 9,
      caption: 'out of 9',
      title: 'Very good',
    },
  ])('$case', ({ score, fraction, caption, title }) => {
    expect(pdfDialFraction(score)).toBeCloseTo(fraction, 6);
    expect(dialCaption(score, i18n)).toBe(caption);
    expect(headline(score, i18n)).toBe(title);
  });
});
