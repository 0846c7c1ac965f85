import type { Catalog } from '../i18n/catalog-types';
import { interpolate } from '../i18n/interpolate';
import type { AssessmentMode } from './assessment-result';
import type { AssessmentJob } from './assessment-jobs';

/** How long an assessment of each mode usually takes; the progress display is paced by it. */
export const expectedDuration: Readonly<Record<AssessmentMode, number>> = {
  full: 22000,
  quick: 9000,
};

/** Where each stage begins on the bar: reading, task, coherence, vocabulary, grammar, scoring. */
export const stageThresholds = [0, 0.1, 0.27, 0.45, 0.63, 0.8] as const;

/**
 * How far the bar has filled: quickly at first, then ever more slowly, never quite reaching the
 * end until the result is there, because the centre does not say how far it has got.
 */
export function progressFraction(
  job: Pick<AssessmentJob, 'phase' | 'mode'>,
  elapsed: number,
): number {
  if (job.phase === 'done') return 1;
  const u = Math.max(0, elapsed) / expectedDuration[job.mode];
  return Math.min(0.94, 1 - Math.exp(-1.25 * u));
}

/** The stage the bar has reached; a request that has not left the queue is still reading. */
export function stageIndex(phase: AssessmentJob['phase'], fraction: number): number {
  if (phase === 'queued' || phase === 'submitting') return 0;
  let index = 0;
  stageThresholds.forEach((threshold, at) => {
    if (fraction >= threshold) index = at;
  });
  return index;
}

/** The line under the bar: connection trouble, the queue, or what the examiner is doing now. */
export function progressStatus(
  texts: Catalog['assess'],
  job: Pick<AssessmentJob, 'phase' | 'position'>,
  stage: number,
): string {
  if (job.phase === 'waiting') return texts.waiting;
  if (job.phase === 'queued') {
    return job.position === null ? texts.queued : interpolate(texts.position, { n: job.position });
  }
  return texts.stageDetail[stage];
}

/** The bar's width in percent: always a sliver, so it reads as a bar even at the start. */
export function barPercent(fraction: number): number {
  return Math.max(4, fraction * 100);
}
