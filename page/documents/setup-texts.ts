import type { I18n } from '../i18n/bind-i18n';
import type { Catalog } from '../i18n/catalog-types';
import { fieldNumber } from './setup-document';
import type { SetupState } from './setup-state';
import { taskLengthText, taskTimeText } from './task-constraints';
import { taskSpec } from './tasks';

interface TaskTexts {
  readonly name: string;
  readonly detail: string;
}

/** The name and detail of a task of an exam; the exam's standard task for a pair it lacks. */
export function taskTexts(m: Catalog, exam: string, task: string): TaskTexts {
  const spec = taskSpec(exam, task);
  const ofExam = m.tasks[spec.exam] as Readonly<Record<string, TaskTexts>>;
  return ofExam[task] ?? ofExam[spec.task];
}

/** The session's time as chosen so far: "40 min", or "Untimed". */
export function sessionTime(i18n: I18n, state: SetupState): string {
  return taskTimeText(i18n, fieldNumber(state.limit));
}

/** The session's length as chosen so far: "250+ words", "Any length", or a paper's "2 tasks". */
export function sessionLength(i18n: I18n, state: SetupState): string {
  if (state.paper) return i18n.plural(i18n.m.paper.setup.tasks, state.paperTasks.length);
  return taskLengthText(i18n, fieldNumber(state.target));
}
