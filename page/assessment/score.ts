import { formatBand } from '../documents/format-band';
import type { AssessmentResult, OverallScore } from './assessment-result';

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

// Bands keep one decimal; anything on a larger scale (a score out of 100) reads as a whole
// number, halves rounding upwards.
function scoreFigure(overall: OverallScore, value: number): string {
  if (overall.scale === 'ielts_band' || value <= BAND_TOP) return formatBand(value);
  return String(Math.round(value));
}

/** The reading of an overall score, a bare band number, or nothing. */
export function scoreOf(overall: OverallScore | number | null | undefined): ScoreReading {
  if (overall === null || overall === undefined) return NO_SCORE;
  if (typeof overall === 'number') {
    return isNumber(overall)
      ? { text: formatBand(overall), value: overall, level: null }
      : NO_SCORE;
  }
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

/** The short score of badges, history rows and the feedback panel; an estimate reads "≈". */
export function scoreText(result: AssessmentResult): string {
  const reading = scoreOf(result.overall);
  return result.mode === 'quick' && reading.value !== null ? `≈${reading.text}` : reading.text;
}

/**
 * A service's identifier made readable: words capitalised, and the numbers gathered into one
 * dotted version at the end, so "reader-model-2-1" reads "Reader Model 2.1".
 */
export function humanizeKey(key: string): string {
  const parts = key.split(/[-_\s]+/).filter((part) => part !== '');
  const digits = parts.filter((part) => /^\d+$/.test(part));
  const words = parts
    .filter((part) => !/^\d+$/.test(part))
    .map((part) => part.charAt(0).toUpperCase() + part.slice(1));
  if (digits.length > 0) words.push(digits.join('.'));
  return words.join(' ');
}
