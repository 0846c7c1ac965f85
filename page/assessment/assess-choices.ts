import type { LibraryDocument } from '../documents/document-record';
import { tasksOfExam } from '../documents/tasks';
import type { TimerState } from '../editor/timer-state';
import { isLanguageCode, type LanguageCode } from '../i18n/languages';
import type { Prefs } from '../settings/prefs-record';
import type { AssessmentMode } from './assessment-result';

/** What the selection view lets the writer choose. */
export interface AssessChoices {
  mode: AssessmentMode;
  exam: string;
  task: string;
  feedbackLanguage: LanguageCode;
}

/**
 * The choices the dialog opens with: the preferred mode, the document's own exam and task, and
 * the preferred feedback language, which follows the interface unless one is chosen.
 */
export function initialChoices(
  document: Pick<LibraryDocument, 'exam' | 'task'>,
  prefs: Pick<Prefs, 'defaultMode' | 'feedbackLanguage'>,
  interfaceLanguage: LanguageCode,
): AssessChoices {
  return {
    mode: prefs.defaultMode === 'quick' ? 'quick' : 'full',
    exam: document.exam || 'ielts_academic',
    task: document.task || 'task2',
    feedbackLanguage: isLanguageCode(prefs.feedbackLanguage)
      ? prefs.feedbackLanguage
      : interfaceLanguage,
  };
}

/** Another exam keeps the task when that exam has it too, else takes the exam's first task. */
export function withExam(choices: AssessChoices, exam: string): AssessChoices {
  const tasks = tasksOfExam(exam);
  const task = tasks.some((spec) => spec.task === choices.task)
    ? choices.task
    : (tasks[0]?.task ?? choices.task);
  return { ...choices, exam, task };
}

function wholeMinutes(seconds: number): number {
  return Math.max(1, Math.round(seconds / 60));
}

/**
 * The writing time sent with a request, in whole minutes and at least one: the timer's count
 * while it belongs to this document, else the time the document has stored, else none.
 */
export function minutesUsed(
  document: Pick<LibraryDocument, 'id' | 'timeSpent'>,
  timer: Pick<TimerState, 'docId' | 'spent'>,
): number | undefined {
  if (timer.docId === document.id && timer.spent > 0) return wholeMinutes(timer.spent);
  if (document.timeSpent > 0) return wholeMinutes(document.timeSpent);
  return undefined;
}
