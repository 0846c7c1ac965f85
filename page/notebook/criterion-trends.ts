import type { AssessmentResult } from '../assessment/assessment-result';
import { levelPosition } from '../documents/bands-and-levels';
import type { LibraryDocument } from '../documents/document-record';

/** One criterion's band over the assessments, oldest first. */
export interface CriterionLine {
  /** The line's key: the criterion's, or "task" for task achievement and task response. */
  readonly key: string;
  /** The key of the criterion as the newest assessment named it, for its catalog name. */
  readonly criterion: string;
  /** Null where an assessment did not score this criterion. */
  readonly values: readonly (number | null)[];
}

export interface CriterionTrends {
  /** The times of the assessments the lines run over, oldest first. */
  readonly times: readonly number[];
  readonly lines: readonly CriterionLine[];
  /** The key of the criterion that was lowest in the most assessments; null without any. */
  readonly weakest: string | null;
}

const MAX_ASSESSMENTS = 8;

// Task 1 is judged on task achievement and Task 2 on task response: one criterion under two
// names, so they share a line rather than each leaving gaps in the other's.
const TASK_LINE = 'task';
const taskKeys = new Set(['task_achievement', 'task_response']);

/** The line a criterion belongs to. */
export function lineKey(key: string): string {
  return taskKeys.has(key) ? TASK_LINE : key;
}

interface Dated {
  readonly time: number;
  readonly result: AssessmentResult;
}

function datedResults(
  documents: readonly LibraryDocument[],
  keep: (r: AssessmentResult) => boolean,
) {
  return documents
    .flatMap((document) => document.assessments)
    .map((stored): Dated => ({ time: Date.parse(stored.createdAt), result: stored.result }))
    .filter((item) => !Number.isNaN(item.time) && keep(item.result))
    .sort((a, b) => a.time - b.time);
}

const isBandResult = (result: AssessmentResult) =>
  result.overall.scale === 'ielts_band' && result.criteria.length > 0;

// The lowest criterion of one assessment; on a tie the one listed first, which is the order the
// band descriptors give them in.
function lowestKey(result: AssessmentResult): string | null {
  let lowest: { key: string; score: number } | null = null;
  for (const criterion of result.criteria) {
    if (!Number.isFinite(criterion.score)) continue;
    if (lowest === null || criterion.score < lowest.score) lowest = criterion;
  }
  return lowest ? lineKey(lowest.key) : null;
}

function mostOften(keys: readonly (string | null)[], order: readonly string[]): string | null {
  const counts = new Map<string, number>();
  for (const key of keys) if (key !== null) counts.set(key, (counts.get(key) ?? 0) + 1);
  let best: string | null = null;
  for (const key of order) {
    if ((counts.get(key) ?? 0) > (best === null ? 0 : counts.get(best)!)) best = key;
  }
  return best;
}

/** Each IELTS criterion's band over the last eight band assessments, with the weakest named. */
export function criterionTrends(documents: readonly LibraryDocument[]): CriterionTrends {
  const results = datedResults(documents, isBandResult).slice(-MAX_ASSESSMENTS);
  const names = new Map<string, string>();
  for (const { result } of results) {
    for (const criterion of result.criteria) names.set(lineKey(criterion.key), criterion.key);
  }
  const keys = [...names.keys()];
  const lines = keys.map((key) => ({
    key,
    criterion: names.get(key)!,
    values: results.map(({ result }) => {
      const score = result.criteria.find((criterion) => lineKey(criterion.key) === key)?.score;
      return typeof score === 'number' && Number.isFinite(score) ? score : null;
    }),
  }));
  return {
    times: results.map((item) => item.time),
    lines,
    weakest: mostOften(
      results.map(({ result }) => lowestKey(result)),
      keys,
    ),
  };
}

/** One CEFR result on the level timeline. */
export interface LevelPoint {
  readonly time: number;
  readonly level: string;
  /** 1 for A1 up to 6 for C2. */
  readonly position: number;
}

/** The CEFR levels of the last eight level assessments, oldest first. */
export function levelTimeline(documents: readonly LibraryDocument[]): LevelPoint[] {
  return datedResults(documents, (result) => levelPosition(result.overall.level) > 0)
    .slice(-MAX_ASSESSMENTS)
    .map(({ time, result }) => ({
      time,
      level: result.overall.level!,
      position: levelPosition(result.overall.level),
    }));
}
