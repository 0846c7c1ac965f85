import type { AssessmentResult, OverallScore } from '../assessment/assessment-result';
import { formatBand } from '../documents/format-band';

/** How an overall score is shown: its text, its value for comparing, and its CEFR level. */
export interface ScoreReading {
  readonly text: string;
  readonly value: number | null;
  readonly level: string | null;
}

const NO_SCORE: ScoreReading = { text: '—', value: null, level: null };
const BAND_TOP = 9;

function isNumber(value: unknown): value is number {
  return typeof value === 'number' && !Number.isNaN(value);
}

// Bands keep one decimal; anything on a larger scale (a score out of 100) reads as a whole number.
function scoreFigure(overall: OverallScore, value: number): string {
  if (overall.scale === 'ielts_band' || value <= BAND_TOP) return formatBand(value);
  return String(Math.round(value));
}

/** The reading of an overall score, a bare band number, or nothing. */
export function scoreOf(overall: OverallScore | number | null | undefined): ScoreReading {
  if (overall === null || overall === undefined) return NO_SCORE;
  if (typeof overall === 'number')
    return { text: formatBand(overall), value: overall, level: null };
  if (overall.level) {
    return {
      text: overall.level,
      value: isNumber(overall.score) ? overall.score : 0,
      level: overall.level,
    };
  }
  const value = overall.band ?? overall.score;
  if (!isNumber(value)) return NO_SCORE;
  return { text: scoreFigure(overall, value), value, level: null };
}

/** The short score of a badge; a quick check's estimate is marked with "≈". */
export function scoreText(result: AssessmentResult): string {
  const reading = scoreOf(result.overall);
  return result.mode === 'quick' && reading.value !== null ? `≈${reading.text}` : reading.text;
}
