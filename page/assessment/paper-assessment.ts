import type { LibraryDocument } from '../documents/document-record';
import { getDocument } from '../documents/library-operations';
import { paperDocuments } from '../documents/paper-operations';
import { plainText } from '../documents/plain-text';
import { countWords } from '../documents/count-words';
import { taskSpec } from '../documents/tasks';
import { isLanguageCode, type LanguageCode } from '../i18n/languages';
import type { Prefs } from '../settings/prefs-record';
import { route } from '../shell/route';
import {
  clearFinishedJob,
  sendJobToBackground,
  startAssessment,
} from './assessment-job-operations';
import { isJobActive, jobOf } from './assessment-jobs';
import type { AssessmentMode } from './assessment-result';
import { sendingMinimum } from './send-minimum';

/** What the writer chooses for the whole paper; each task keeps its own exam and task. */
export interface PaperChoices {
  readonly mode: AssessmentMode;
  readonly feedbackLanguage: LanguageCode;
}

/** The choices a paper is assessed with unless the writer picks others: the preferred ones. */
export function defaultPaperChoices(
  prefs: Pick<Prefs, 'defaultMode' | 'feedbackLanguage'>,
  interfaceLanguage: LanguageCode,
): PaperChoices {
  return {
    mode: prefs.defaultMode === 'quick' ? 'quick' : 'full',
    feedbackLanguage: isLanguageCode(prefs.feedbackLanguage)
      ? prefs.feedbackLanguage
      : interfaceLanguage,
  };
}

/** The words a task has to send, and the fewest it may send for its format. */
export function taskSending(document: LibraryDocument): { words: number; minimum: number } {
  const words = countWords(plainText(document.content));
  return { words, minimum: sendingMinimum(taskSpec(document.exam, document.task).minWords) };
}

/** Whether a task can go to the centre: long enough, and not already on its way. */
export function canSendTask(document: LibraryDocument): boolean {
  const { words, minimum } = taskSending(document);
  return words >= minimum && !isJobActive(jobOf(document.id));
}

function minutesOf(document: LibraryDocument): number | undefined {
  return document.timeSpent > 0 ? Math.max(1, Math.round(document.timeSpent / 60)) : undefined;
}

/**
 * Sends every task of the paper that can go through the ordinary assessment jobs, each as its
 * own request with its own exam and task, so each survives a restart as any request does and
 * comes back with a report of its own. A task that is too short or already on its way is left
 * out. The jobs run in the background: the paper's report follows them, and their ready
 * notices lead to each task's report. Answers the ids of the tasks sent.
 */
export function assessPaper(paperId: string, choices: PaperChoices): string[] {
  const sent: string[] = [];
  for (const document of paperDocuments(paperId)) {
    if (!canSendTask(document)) continue;
    clearFinishedJob(document.id);
    startAssessment(document.id, {
      text: plainText(document.content),
      mode: choices.mode,
      exam: document.exam,
      task: document.task,
      feedbackLanguage: choices.feedbackLanguage,
      minutesUsed: minutesOf(document),
    });
    sendJobToBackground(document.id);
    sent.push(document.id);
  }
  return sent;
}

/** Whether the report of the document's paper is on view, where its result appears as it comes. */
export function isShownOnPaperReport(docId: string): boolean {
  const shown = route.get();
  if (shown.screen !== 'paper' || shown.docId === undefined) return false;
  const paperId = getDocument(docId)?.paper?.id;
  return paperId !== undefined && getDocument(shown.docId)?.paper?.id === paperId;
}
