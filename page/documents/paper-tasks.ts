import type { ExamId } from './exams';
import type { TaskId } from './tasks';

/** The exams whose whole writing paper can be sat: free writing has no paper. */
export const paperExams: readonly ExamId[] = ['ielts_academic', 'ielts_general', 'cefr'];

/** The time the exams allow for their whole writing paper, in minutes. */
export const PAPER_MINUTES = 60;

/** The tasks CEFR's last task is written as, the writer's choice. */
export const cefrLastTasks: readonly TaskId[] = ['essay', 'article'];

export function hasPaper(exam: string): boolean {
  return (paperExams as readonly string[]).includes(exam);
}

/**
 * The tasks of an exam's paper in the order the exam sets them: IELTS Task 1 then Task 2;
 * CEFR Task 1.1, Task 1.2 and Task 2, here as an essay. Empty for an exam without a paper.
 */
export function paperTaskIds(exam: string): TaskId[] {
  if (exam === 'ielts_academic' || exam === 'ielts_general') return ['task1', 'task2'];
  if (exam === 'cefr') return ['informal_letter', 'formal_letter', 'essay'];
  return [];
}
