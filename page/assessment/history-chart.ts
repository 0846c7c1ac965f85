import type { StoredAssessment } from '../documents/document-record';
import { scoreOf, scoreText } from './score';

export const HISTORY_WIDTH = 640;
export const HISTORY_HEIGHT = 180;
const FIRST_X = 76;
const SPAN_X = 510;
const TOP_Y = 20;
const SPAN_Y = 124;
/** The bottom edge of the shaded area under the line. */
export const HISTORY_BASE_Y = TOP_Y + SPAN_Y;
const BAND_TOP = 9;
const PERCENT_GRID = [0, 25, 50, 75, 100];

export interface HistoryPoint {
  readonly id: string;
  readonly x: number;
  readonly y: number;
  readonly label: string;
  readonly createdAt: string;
}

export interface GridLine {
  readonly y: number;
  readonly value: number;
}

export interface HistoryChart {
  readonly points: readonly HistoryPoint[];
  readonly grid: readonly GridLine[];
  /** Path data of the line through the points; empty with a single point. */
  readonly line: string;
  /** Path data of the shaded area under the line; empty with a single point. */
  readonly area: string;
}

function range(low: number, high: number): number[] {
  return Array.from({ length: high - low + 1 }, (_, i) => low + i);
}

// Bands get a scale one band wider than the results on each side; anything else is out of 100.
function scaleOf(values: readonly number[], allBands: boolean) {
  if (!allBands) return { low: 0, high: 100, lines: PERCENT_GRID };
  const low = Math.max(0, Math.floor(Math.min(...values) - 1));
  const high = Math.min(BAND_TOP, Math.ceil(Math.max(...values) + 1));
  return { low, high, lines: range(low, high) };
}

function round(value: number): number {
  return Math.round(value * 100) / 100;
}

/** The chart of a document's assessments, which come newest first as the library keeps them. */
export function historyChart(assessments: readonly StoredAssessment[]): HistoryChart {
  const oldestFirst = [...assessments].reverse();
  const values = oldestFirst.map((stored) => scoreOf(stored.result.overall).value ?? 0);
  const allBands = oldestFirst.every((stored) => stored.result.overall.scale === 'ielts_band');
  const { low, high, lines } = scaleOf(values, allBands);
  const spread = high - low || 1;
  const x = (i: number) => round(FIRST_X + (i * SPAN_X) / Math.max(1, oldestFirst.length - 1));
  const y = (v: number) => round(TOP_Y + (1 - (v - low) / spread) * SPAN_Y);
  const points = oldestFirst.map((stored, i) => ({
    id: stored.id,
    x: x(i),
    y: y(values[i]),
    label: scoreText(stored.result),
    createdAt: stored.createdAt,
  }));
  const grid = lines.map((value) => ({ y: y(value), value }));
  if (points.length < 2) return { points, grid, line: '', area: '' };
  const line = points.map((p, i) => `${i === 0 ? 'M' : 'L'}${p.x} ${p.y}`).join(' ');
  const last = points[points.length - 1];
  const area = `${line} L${last.x} ${HISTORY_BASE_Y} L${points[0].x} ${HISTORY_BASE_Y} Z`;
  return { points, grid, line, area };
}
