import type { IssueType } from '../assessment/assessment-result';
import type { LibraryDocument, StoredAssessment } from '../documents/document-record';
import type { ExamId } from '../documents/exams';
import { patternKey } from './pattern-key';

/** One issue of a draft's latest assessment, as the notebook shows it. */
export interface MistakeOccurrence {
  readonly docId: string;
  /** The draft's title when the notebook was made, which the exports name each example by. */
  readonly title: string;
  readonly assessmentId: string;
  /** The issue's index in its assessment's result. */
  readonly issue: number;
  readonly exam: ExamId;
  /** When the assessment was made, in milliseconds since the epoch. */
  readonly time: number;
  readonly quote: string;
  readonly suggestion: string;
  readonly explanation: string;
  /** The plain text that was assessed, in which the quote stands. */
  readonly text: string;
}

/** The same correction made in one or more drafts. */
export interface MistakePattern {
  readonly key: string;
  readonly type: IssueType;
  /** The quote and suggestion as the newest occurrence wrote them. */
  readonly quote: string;
  readonly suggestion: string;
  /** Newest first. */
  readonly occurrences: readonly MistakeOccurrence[];
  /** The number of different drafts the pattern appears in. */
  readonly drafts: number;
  readonly newest: number;
  /** Seen before, but in none of the writer's last three assessed drafts. */
  readonly fixed: boolean;
}

/** How many assessed drafts in a row must be free of a slip before it counts as fixed. */
export const DRAFTS_TO_FIX = 3;

interface AssessedDraft {
  readonly document: LibraryDocument;
  readonly latest: StoredAssessment;
  readonly time: number;
}

// The assessments list is kept newest first; only the newest of each draft speaks for it, so a
// slip the writer corrected and had assessed again no longer counts against the draft.
function assessedDrafts(documents: readonly LibraryDocument[]): AssessedDraft[] {
  return documents
    .flatMap((document) => {
      const latest = document.assessments[0];
      if (!latest) return [];
      const time = Date.parse(latest.createdAt);
      return Number.isNaN(time) ? [] : [{ document, latest, time }];
    })
    .sort((a, b) => b.time - a.time);
}

function occurrencesOf(draft: AssessedDraft): [string, MistakeOccurrence, IssueType][] {
  const { document, latest, time } = draft;
  return latest.result.issues.flatMap((issue, index) => {
    const key = patternKey(issue);
    if (key === null) return [];
    const occurrence: MistakeOccurrence = {
      docId: document.id,
      title: document.title,
      assessmentId: latest.id,
      issue: index,
      exam: document.exam,
      time,
      quote: issue.quote,
      suggestion: issue.suggestion,
      explanation: issue.explanation,
      text: latest.text,
    };
    return [[key, occurrence, issue.type]];
  });
}

/**
 * Every issue of the latest assessment of every draft, grouped into patterns, the pattern seen
 * most recently first. Occurrences within a pattern are newest first.
 */
export function mistakePatterns(documents: readonly LibraryDocument[]): MistakePattern[] {
  const drafts = assessedDrafts(documents);
  const recentDrafts = new Set(drafts.slice(0, DRAFTS_TO_FIX).map((draft) => draft.document.id));
  const groups = new Map<string, { type: IssueType; occurrences: MistakeOccurrence[] }>();
  for (const draft of drafts) {
    for (const [key, occurrence, type] of occurrencesOf(draft)) {
      const group = groups.get(key);
      if (group) group.occurrences.push(occurrence);
      else groups.set(key, { type, occurrences: [occurrence] });
    }
  }
  return [...groups].map(([key, { type, occurrences }]) => {
    const draftIds = new Set(occurrences.map((occurrence) => occurrence.docId));
    return {
      key,
      type,
      quote: occurrences[0].quote,
      suggestion: occurrences[0].suggestion,
      occurrences,
      drafts: draftIds.size,
      newest: occurrences[0].time,
      fixed: ![...draftIds].some((id) => recentDrafts.has(id)),
    };
  });
}

export type PatternOrder = 'newest' | 'frequent';

/** The patterns in the chosen order; equal patterns keep the order they came in. */
export function sortPatterns(
  patterns: readonly MistakePattern[],
  order: PatternOrder,
): MistakePattern[] {
  const byNewest = (a: MistakePattern, b: MistakePattern) => b.newest - a.newest;
  const byFrequency = (a: MistakePattern, b: MistakePattern) =>
    b.occurrences.length - a.occurrences.length || b.drafts - a.drafts || byNewest(a, b);
  return [...patterns].sort(order === 'newest' ? byNewest : byFrequency);
}

export interface PatternFilter {
  readonly type: IssueType | 'all';
  readonly exam: ExamId | 'all';
  readonly showLearned: boolean;
}

/**
 * The patterns that pass the filter. With an exam chosen, a pattern keeps only that exam's
 * occurrences, so its counts and examples speak of that exam alone.
 */
export function filterPatterns(
  patterns: readonly MistakePattern[],
  filter: PatternFilter,
  learned: ReadonlySet<string>,
): MistakePattern[] {
  return patterns.flatMap((pattern) => {
    if (filter.type !== 'all' && pattern.type !== filter.type) return [];
    if (!filter.showLearned && learned.has(pattern.key)) return [];
    if (filter.exam === 'all') return [pattern];
    const occurrences = pattern.occurrences.filter((item) => item.exam === filter.exam);
    if (occurrences.length === 0) return [];
    const drafts = new Set(occurrences.map((item) => item.docId)).size;
    return [{ ...pattern, occurrences, drafts, newest: occurrences[0].time }];
  });
}
