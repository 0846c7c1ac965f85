import type { ExamId } from './exams';

/** The ids of every task, whatever its exam; `task1` and `task2` belong to both IELTS exams. */
export type TaskId =
  'task1' | 'task2' | 'informal_letter' | 'formal_letter' | 'essay' | 'article' | 'free';

/**
 * One task of one exam: its standard time in whole minutes (0 means untimed) and its minimum
 * length in words (0 means any length). A task is identified by the pair of exam and task.
 */
export interface TaskSpec {
  readonly exam: ExamId;
  readonly task: TaskId;
  readonly minutes: number;
  readonly minWords: number;
}

/** Every task in the order they are offered; the first task of an exam is its default. */
export const taskTable: readonly TaskSpec[] = [
  { exam: 'ielts_academic', task: 'task1', minutes: 20, minWords: 150 },
  { exam: 'ielts_academic', task: 'task2', minutes: 40, minWords: 250 },
  { exam: 'ielts_general', task: 'task1', minutes: 20, minWords: 150 },
  { exam: 'ielts_general', task: 'task2', minutes: 40, minWords: 250 },
  { exam: 'cefr', task: 'informal_letter', minutes: 10, minWords: 50 },
  { exam: 'cefr', task: 'formal_letter', minutes: 20, minWords: 120 },
  { exam: 'cefr', task: 'essay', minutes: 30, minWords: 180 },
  { exam: 'cefr', task: 'article', minutes: 30, minWords: 180 },
  { exam: 'free', task: 'free', minutes: 0, minWords: 0 },
];

// The free task closes the table; it is the answer for anything the table does not know.
const freeTask = taskTable[taskTable.length - 1];

// Looked up on every record read from the library, so the table is split by exam once.
const tasksByExam = new Map<unknown, readonly TaskSpec[]>();
for (const spec of taskTable)
  tasksByExam.set(spec.exam, [...(tasksByExam.get(spec.exam) ?? []), spec]);

/** The tasks of one exam in table order; empty for an exam that is not in the catalogue. */
export function tasksOfExam(exam: unknown): readonly TaskSpec[] {
  return tasksByExam.get(exam) ?? [];
}

/**
 * The task record for the exact pair; otherwise the exam's default task; otherwise the free
 * task. It never fails, because every default time and word target is looked up through it.
 */
export function taskSpec(exam: unknown, task: unknown): TaskSpec {
  const ofExam = tasksOfExam(exam);
  return ofExam.find((spec) => spec.task === task) ?? ofExam[0] ?? freeTask;
}

/** True for a string that is the task id of any row, whatever its exam. */
export function isTaskId(value: unknown): value is TaskId {
  return typeof value === 'string' && taskTable.some((spec) => spec.task === value);
}
