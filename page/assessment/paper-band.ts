import type { LibraryDocument, StoredAssessment } from '../documents/document-record';
import { formatBand } from '../documents/format-band';
import type { OverallScore } from './assessment-result';
import { isBandScale } from './band-scale';
import { scoreOf } from './score';

// A band worked out in binary fractions can land a hair below a quarter it equals exactly.
const TOLERANCE = 1e-9;

/**
 * A band rounded to the nearest half band. A value exactly a quarter from two half bands goes
 * up, as IELTS rounds its overall band: 6.25 becomes 6.5 and 6.75 becomes 7.0.
 */
export function roundToHalfBand(value: number): number {
  return Math.floor(value * 2 + 0.5 + TOLERANCE) / 2;
}

/** The writing band of an IELTS paper: Task 2 counts twice as much as Task 1. */
export function ieltsWritingBand(task1: number, task2: number): number {
  return roundToHalfBand((task1 + 2 * task2) / 3);
}

/** A paper's writing band, when both its IELTS tasks have one. */
export interface PaperBand {
  readonly band: number;
  /** True when a task's band is a quick check's estimate, so the paper's is one too. */
  readonly estimate: boolean;
  /** When the later of the two assessments was made, in milliseconds since the epoch. */
  readonly time: number;
}

function newestBand(document: LibraryDocument | undefined) {
  const stored: StoredAssessment | undefined = document?.assessments[0];
  if (!stored || !isBandScale(stored.result.overall)) return null;
  const { value } = scoreOf(stored.result.overall);
  return value === null ? null : { value, stored };
}

/**
 * The writing band of a paper from the newest assessment of each of its two IELTS tasks; null
 * for a CEFR paper, or while a task has no band yet.
 */
export function paperBandOf(documents: readonly LibraryDocument[]): PaperBand | null {
  const exam = documents[0]?.paper?.exam;
  if (exam !== 'ielts_academic' && exam !== 'ielts_general') return null;
  const task1 = newestBand(documents.find((document) => document.task === 'task1'));
  const task2 = newestBand(documents.find((document) => document.task === 'task2'));
  if (!task1 || !task2) return null;
  const times = [task1, task2].map(({ stored }) => Date.parse(stored.createdAt));
  return {
    band: ieltsWritingBand(task1.value, task2.value),
    estimate: task1.stored.mode === 'quick' || task2.stored.mode === 'quick',
    time: Math.max(...times.map((time) => (Number.isNaN(time) ? 0 : time))),
  };
}

/** The paper band as badges show it: one decimal, with "≈" when it is an estimate. */
export function paperBandText(paperBand: PaperBand): string {
  const text = formatBand(paperBand.band);
  return paperBand.estimate ? `≈${text}` : text;
}

/** The paper's band as the score dial and the band chart read an overall result. */
export function paperBandScore(paperBand: PaperBand): OverallScore {
  return {
    score: paperBand.band,
    scale: 'ielts_band',
    band: paperBand.band,
    level: null,
    label: '',
    summary: '',
  };
}
