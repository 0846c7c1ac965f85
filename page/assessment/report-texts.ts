import { bandName, levelName } from '../documents/bands-and-levels';
import type { StoredAssessment } from '../documents/document-record';
import { formatBand } from '../documents/format-band';
import type { I18n } from '../i18n/bind-i18n';
import type { DateInput } from '../i18n/date-input';
import { formatShortDate } from '../i18n/format-date';
import type { Catalog } from '../i18n/catalog-types';
import { interpolate } from '../i18n/interpolate';
import type { AssessmentResult } from './assessment-result';
import { isBandScale } from './band-scale';
import { scoreOf } from './score';

const SEPARATOR = ' · ';
const BAND_TOP = 9;
/** Writing time shorter than this is not worth a chip. */
const SHORTEST_TIME_SECONDS = 30;

/** The small line above the headline: the kind of assessment and what the dial shows. */
export function eyebrowText(m: Catalog, result: AssessmentResult): string {
  if (result.mode === 'quick') return m.report.titleQuick + SEPARATOR + m.report.estimate;
  const { overall } = result;
  let measure = m.report.overallScore;
  if (overall.level) measure = m.report.overallLevel;
  else if (isBandScale(overall)) measure = m.report.overallBand;
  return m.report.titleFull + SEPARATOR + measure;
}

/** The headline: the centre's own label, else the name of the level or band, else the score. */
export function headlineText(m: Catalog, result: AssessmentResult): string {
  const { overall } = result;
  if (overall.label) return overall.label;
  const level = levelName(overall.level, m);
  if (level) return level;
  if (isBandScale(overall)) {
    const name = bandName(overall.band ?? overall.score, m);
    if (name) return name;
  }
  return scoreOf(overall).text;
}

/** The line under the dial's figure: an estimate, the top of the band scale, or nothing. */
export function dialCaption(m: Catalog, result: AssessmentResult): string | null {
  if (result.mode === 'quick') return m.report.estimate;
  if (isBandScale(result.overall)) return interpolate(m.report.outOf, { max: BAND_TOP });
  return null;
}

export interface WordChip {
  readonly text: string;
  /** False when the centre found the text shorter than the task asks. */
  readonly ok: boolean;
}

/** How long the assessed text was, and whether that was long enough. */
export function wordChip(i18n: I18n, stored: StoredAssessment): WordChip {
  const { m } = i18n;
  const { count, minimum, ok } = stored.result.word_count;
  if (ok || minimum === 0) {
    return { text: i18n.plural(m.report.wordCountOk, count || stored.wordCount), ok };
  }
  return { text: i18n.plural(m.report.wordCountShort, count, { min: i18n.number(minimum) }), ok };
}

/** The writing time in whole minutes, halves upwards; null when too short to mention. */
export function minutesSpent(seconds: number): number | null {
  return seconds >= SHORTEST_TIME_SECONDS ? Math.round(seconds / 60) : null;
}

export interface BandUp {
  readonly target: string;
  readonly focus: string;
}

/** What the centre says it takes to reach the next score, when it says so. */
export function bandUpOf(result: AssessmentResult): BandUp | null {
  const focus = result.band_up?.focus;
  if (typeof focus !== 'string' || focus.trim() === '') return null;
  const target = result.band_up?.target;
  const targetText =
    typeof target === 'number' ? formatBand(target) : typeof target === 'string' ? target : '';
  return { target: targetText, focus };
}

/** A date as the history chart writes it: without the year when it is the current one. */
export function chartDate(i18n: I18n, time: DateInput, now = new Date()): string {
  return formatShortDate(i18n.lang, time, now);
}
