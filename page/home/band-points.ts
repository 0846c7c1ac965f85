import type { OverallScore } from '../assessment/assessment-result';
import type { LibraryDocument } from '../documents/document-record';
import { paperBandOf, paperBandScore } from '../assessment/paper-band';
import { scoreOf, type ScoreReading } from '../assessment/score';
import { draftEntries, type DraftEntry } from './draft-entries';

/** One IELTS band result on the trend line. */
export interface BandPoint {
  /** When the assessment was made, in milliseconds since the epoch. */
  readonly time: number;
  readonly overall: OverallScore;
}

const MAX_POINTS = 8;

// A paper counts once, with its writing band; its tasks' own bands are parts of it, and a
// Task 1 band beside whole-essay bands would only make the line jump.
function pointsOf(entry: DraftEntry): BandPoint[] {
  if (entry.kind === 'paper') {
    const paperBand = paperBandOf(entry.tasks);
    return paperBand ? [{ time: paperBand.time, overall: paperBandScore(paperBand) }] : [];
  }
  return entry.document.assessments.map((assessment) => ({
    time: Date.parse(assessment.createdAt),
    overall: assessment.result.overall,
  }));
}

/**
 * The IELTS band results of every draft and the writing band of every paper, oldest first, at
 * most the last eight.
 */
export function bandPoints(documents: readonly LibraryDocument[]): BandPoint[] {
  const points = draftEntries(documents).flatMap(pointsOf);
  return points
    .filter((point) => point.overall.scale === 'ielts_band' && !Number.isNaN(point.time))
    .sort((a, b) => a.time - b.time)
    .slice(-MAX_POINTS);
}

/** The latest result and, when it differs from the one before, the change to it. */
export interface BandTrend {
  readonly latest: ScoreReading;
  /** The newest value minus the one before, to one decimal; null when there is nothing to show. */
  readonly change: number | null;
}

export function bandTrend(points: readonly BandPoint[]): BandTrend {
  const latest = scoreOf(points.at(-1)?.overall);
  const before = scoreOf(points.at(-2)?.overall);
  if (latest.value === null || before.value === null || latest.value === before.value) {
    return { latest, change: null };
  }
  return { latest, change: Math.round((latest.value - before.value) * 10) / 10 };
}

/** The number of assessments of every document, whatever their scale. */
export function assessmentCount(documents: readonly LibraryDocument[]): number {
  return documents.reduce((count, document) => count + document.assessments.length, 0);
}
