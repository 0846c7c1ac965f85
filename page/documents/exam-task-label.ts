import type { Catalog } from '../i18n/catalog-types';
import { messages } from '../i18n/current';
import { isExamId } from './exams';

/** The exam and task as a document or a structure carries them. */
export interface ExamTaskPair {
  readonly exam: string;
  readonly task: string;
}

const SEPARATOR = ' · ';

// A task without a short name of its own (there is none after normalization) shows its id, so a
// label never reads "undefined".
function shortTaskName(m: Catalog, task: string): string {
  const names = m.taskShort as Readonly<Record<string, string>>;
  return names[task] ?? task;
}

function examTexts(m: Catalog, exam: string): Catalog['exams']['free'] {
  return isExamId(exam) ? m.exams[exam] : m.exams.free;
}

/**
 * The short label of chips, rows and cards: the exam's name for free writing, otherwise the
 * exam's short name and the task's short name, as in "Academic · Task 2".
 */
export function examTaskLabel(pair: ExamTaskPair, m: Catalog = messages()): string {
  const exam = examTexts(m, pair.exam);
  if (pair.exam === 'free') return exam.name;
  return exam.short + SEPARATOR + shortTaskName(m, pair.task);
}

/**
 * The long label of exported files: the exam's name for free writing, otherwise the exam's full
 * name and the task's short name, as in "IELTS Academic · Task 2".
 */
export function examTaskTitle(pair: ExamTaskPair, m: Catalog = messages()): string {
  const exam = examTexts(m, pair.exam);
  if (pair.exam === 'free') return exam.name;
  return exam.name + SEPARATOR + shortTaskName(m, pair.task);
}
