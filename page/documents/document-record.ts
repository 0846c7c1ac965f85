import type { AssessmentMode, AssessmentResult } from '../assessment/assessment-result';
import type { ExamId } from './exams';
import type { TaskId } from './tasks';
import type { Visual } from './visual/visual-record';

/** One assessment the document received, as the library keeps it; newest first in the list. */
export interface StoredAssessment {
  id: string;
  clientRef: string;
  /** ISO-8601 text in UTC. */
  createdAt: string;
  mode: AssessmentMode;
  exam: string;
  task: string;
  feedbackLanguage: string;
  /** The plain text that was assessed. */
  text: string;
  wordCount: number;
  result: AssessmentResult;
  /** Indexes into the result's issues whose suggestions were applied to the draft. */
  applied?: number[];
}

/** The assessment request in flight for a document. */
export interface PendingRequest {
  clientRef: string;
  mode: AssessmentMode;
  exam: string;
  task: string;
  feedbackLanguage: string;
  prompt: string;
  text: string;
  wordCount: number;
  minutesUsed?: number;
  timeLimit?: number;
  /** Milliseconds since the epoch. */
  startedAt: number;
  /** The centre's id, once the centre accepted the request. */
  id?: string;
}

/**
 * The full writing paper a document belongs to: every task of an exam written against one
 * clock. Each task of the paper is an ordinary document carrying the same record, so a version
 * of the app that does not know papers still opens every task as a draft of its own.
 */
export interface PaperRecord {
  id: string;
  exam: ExamId;
  /** The name the writer gave the paper; each task's title is made from it. */
  title: string;
  /** The ids of the paper's documents, in the order the exam sets its tasks. */
  tasks: string[];
  /** When the clock started, in milliseconds since the epoch. */
  startedAt: number;
  /** The time allowed for the whole paper; 0 means untimed, ended only by the writer. */
  minutes: number;
  /** Whether the paper is written under exam conditions: no outside help until it ends. */
  conditions: boolean;
  /** When the writer finished or the time ran out; null while the paper runs. */
  endedAt: number | null;
}

/**
 * One piece of writing with everything kept about it. Times are milliseconds since the epoch;
 * `content` is document markup; `target` 0 means no word target and `timerMinutes` 0 no limit.
 */
export interface LibraryDocument {
  id: string;
  title: string;
  exam: ExamId;
  task: TaskId;
  prompt: string;
  /** The chart, table, process or maps the question is about; `prompt` stays its text. */
  visual?: Visual;
  content: string;
  notes: string;
  target: number;
  timerMinutes: number;
  /** Seconds of timed writing so far. */
  timeSpent: number;
  /** The word count of `content` as last recorded. */
  words: number;
  createdAt: number;
  /** The time of the last change that counts as an edit. */
  updatedAt: number;
  /** The structure the document was started from. */
  templateId?: string;
  /** The full path of the manuscript file the document is linked to. */
  filePath?: string;
  assessments: StoredAssessment[];
  pending: PendingRequest | null;
  /** Ticked checklist items, by kind and item index (such as "essay-2"). */
  checks?: Record<string, boolean>;
  /** The paper the document is a task of, when it was written as part of one. */
  paper?: PaperRecord;
}

/** A day key (such as "2025-03-07") to the number of words added on that day. */
export type Activity = Readonly<Record<string, number>>;

export interface Library {
  /** Newest created or opened first, unless a deletion was undone. */
  readonly documents: readonly LibraryDocument[];
  readonly activity: Activity;
}

/** The title of a document without a title of its own; a fixed text in every language. */
export const UNTITLED = 'Untitled';

/**
 * A record with exactly the fields of a document, in their usual order, leaving out the
 * optional ones it does not have. Stored text then reads the same whichever way a record was
 * made.
 */
export function inRecordOrder(record: LibraryDocument): LibraryDocument {
  const { visual, templateId, filePath, checks, paper } = record;
  return {
    id: record.id,
    title: record.title,
    exam: record.exam,
    task: record.task,
    prompt: record.prompt,
    ...(visual !== undefined && { visual }),
    content: record.content,
    notes: record.notes,
    target: record.target,
    timerMinutes: record.timerMinutes,
    timeSpent: record.timeSpent,
    words: record.words,
    createdAt: record.createdAt,
    updatedAt: record.updatedAt,
    ...(templateId !== undefined && { templateId }),
    ...(filePath !== undefined && { filePath }),
    assessments: record.assessments,
    pending: record.pending,
    ...(checks !== undefined && { checks }),
    ...(paper !== undefined && { paper }),
  };
}
