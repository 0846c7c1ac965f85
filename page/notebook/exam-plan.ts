import { isCefrLevel, type CefrLevel } from '../documents/bands-and-levels';
import { isExamId, type ExamId } from '../documents/exams';

/** The exam the writer is preparing for, kept in the preferences record. */
export interface ExamPlan {
  readonly exam: ExamId;
  /** The exam's day as a day key ("2027-05-20"); empty when not set. */
  readonly date: string;
  /** The band (IELTS) or level (CEFR) the writer aims for; null when not set. */
  readonly target: number | CefrLevel | null;
}

const DAY_KEY = /^\d{4}-\d{2}-\d{2}$/;

function isRealDay(day: string): boolean {
  if (!DAY_KEY.test(day)) return false;
  const [year, month, date] = day.split('-').map(Number);
  const parsed = new Date(year, month - 1, date);
  return parsed.getMonth() === month - 1 && parsed.getDate() === date;
}

function isBand(value: unknown): value is number {
  return typeof value === 'number' && value >= 0 && value <= 9 && (value * 2) % 1 === 0;
}

/** Whether the exam is one of the IELTS papers, whose results are bands. */
export function isIeltsExam(exam: ExamId): boolean {
  return exam === 'ielts_academic' || exam === 'ielts_general';
}

function targetFor(exam: ExamId, value: unknown): ExamPlan['target'] {
  if (isIeltsExam(exam)) return isBand(value) ? value : null;
  if (exam === 'cefr') return isCefrLevel(value) ? value : null;
  return null;
}

/**
 * The plan as stored, checked where it enters: a record written by hand or by another version
 * gives no plan rather than a wrong one, and a bad date or target is dropped on its own.
 */
export function readExamPlan(stored: unknown): ExamPlan | null {
  if (typeof stored !== 'object' || stored === null) return null;
  const record = stored as Record<string, unknown>;
  if (!isExamId(record.exam) || record.exam === 'free') return null;
  const date = typeof record.date === 'string' && isRealDay(record.date) ? record.date : '';
  return { exam: record.exam, date, target: targetFor(record.exam, record.target) };
}

/** The learned pattern keys as stored; anything that is not a list of texts counts as none. */
export function readLearnedPatterns(stored: unknown): ReadonlySet<string> {
  if (!Array.isArray(stored)) return new Set();
  return new Set(stored.filter((key): key is string => typeof key === 'string'));
}
