import type { OverallScore } from './assessment-result';

const BAND_TOP = 9;
const PERCENT_TOP = 100;
const MOST_CELLS = 10;

function clamp(value: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, value));
}

function isNumber(value: unknown): value is number {
  return typeof value === 'number' && !Number.isNaN(value);
}

/** Whether a result is read as an IELTS band (out of 9) rather than a level or a percentage. */
export function isBandScale(overall: OverallScore): boolean {
  return overall.scale === 'ielts_band' || (overall.band !== null && !overall.level);
}

// The band of a result when it has one: its own band, or its score when it is scored in bands.
function knownBand(overall: OverallScore): number | null {
  if (isNumber(overall.band)) return overall.band;
  if (overall.scale === 'ielts_band' && isNumber(overall.score)) return overall.score;
  return null;
}

/** How far round the score dial a result reaches, from 0 to 1. */
export function dialFraction(overall: OverallScore): number {
  const band = knownBand(overall);
  const fraction = band !== null ? band / BAND_TOP : overall.score / PERCENT_TOP;
  return isNumber(fraction) ? clamp(fraction, 0, 1) : 0;
}

/**
 * How full each cell of a criterion's bar is, from 0 to 1. A bar has one cell per point up to
 * ten cells; a larger maximum shares its points evenly among the ten.
 */
export function bandCells(score: number, max: number): number[] {
  const cells = Math.floor(clamp(isNumber(max) ? max : 0, 0, MOST_CELLS));
  if (cells === 0) return [];
  const step = max / cells;
  const points = isNumber(score) ? score : 0;
  return Array.from({ length: cells }, (_, i) => clamp((points - i * step) / step, 0, 1));
}
