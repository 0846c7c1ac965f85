import type { LibraryDocument } from '../documents/document-record';
import type { ExamId } from '../documents/exams';
import { taskSpec, type TaskId } from '../documents/tasks';
import { weekKey } from './calendar-weeks';
import { isIeltsExam } from './exam-plan';

/** One line of the weekly plan: a task, how many the week asks for and how many are written. */
export interface PlanLine {
  readonly task: TaskId;
  readonly planned: number;
  readonly done: number;
}

// A steady week before an exam: the long task twice, the shorter ones once, which is what
// teachers at the centres usually set alongside lessons.
function plannedTasks(exam: ExamId): readonly (readonly [TaskId, number])[] {
  if (isIeltsExam(exam)) {
    return [
      ['task2', 2],
      ['task1', 1],
    ];
  }
  if (exam === 'cefr') {
    return [
      ['essay', 1],
      ['formal_letter', 1],
      ['informal_letter', 1],
    ];
  }
  return [];
}

// A task counts as done when its draft was started this week and reached the task's minimum
// length; a draft only begun does not.
function doneThisWeek(document: LibraryDocument, exam: ExamId, task: TaskId, week: string) {
  if (document.exam !== exam || document.task !== task) return false;
  if (weekKey(document.createdAt) !== week) return false;
  return document.words >= Math.max(1, taskSpec(exam, task).minWords);
}

/** This week's plan for the exam, with the drafts already written counted against it. */
export function weekPlan(
  documents: readonly LibraryDocument[],
  exam: ExamId,
  now: number = Date.now(),
): PlanLine[] {
  const week = weekKey(now);
  return plannedTasks(exam).map(([task, planned]) => ({
    task,
    planned,
    done: documents.filter((document) => doneThisWeek(document, exam, task, week)).length,
  }));
}

/** The tasks the week still asks for, over every line. */
export function tasksLeft(plan: readonly PlanLine[]): number {
  return plan.reduce((left, line) => left + Math.max(0, line.planned - line.done), 0);
}
