import type { LibraryDocument, PendingRequest } from '../documents/document-record';
import { countWords } from '../documents/count-words';
import { taskSpec } from '../documents/tasks';
import { newUuid } from '../foundation/new-uuid';
import type { AssessmentMode } from './assessment-result';
import type { SubmissionPayload } from './centre-api';

/** What the writer chose in the assessment dialog, with the text it will send. */
export interface AssessmentChoice {
  text: string;
  mode: AssessmentMode;
  exam: string;
  task: string;
  feedbackLanguage: string;
  /** Whole minutes of writing, when any time was counted. */
  minutesUsed?: number;
}

/**
 * The time limit sent with a request: the document's own, else the standard time of the chosen
 * task, else none at all for untimed writing.
 */
function timeLimitOf(document: LibraryDocument, exam: string, task: string): number | undefined {
  const minutes = document.timerMinutes || taskSpec(exam, task).minutes;
  return minutes > 0 ? minutes : undefined;
}

/** A new request for the document, with a reference of its own that makes resending harmless. */
export function createPendingRequest(
  document: LibraryDocument,
  choice: AssessmentChoice,
  now: number,
): PendingRequest {
  const timeLimit = timeLimitOf(document, choice.exam, choice.task);
  return {
    clientRef: newUuid(),
    mode: choice.mode,
    exam: choice.exam,
    task: choice.task,
    feedbackLanguage: choice.feedbackLanguage,
    prompt: document.prompt,
    text: choice.text,
    wordCount: countWords(choice.text),
    ...(choice.minutesUsed !== undefined && { minutesUsed: choice.minutesUsed }),
    ...(timeLimit !== undefined && { timeLimit }),
    startedAt: now,
  };
}

/** The body the centre receives for a request; members without a value are left out. */
export function submissionPayload(pending: PendingRequest): SubmissionPayload {
  return {
    client_ref: pending.clientRef,
    mode: pending.mode,
    exam: pending.exam,
    task: pending.task,
    prompt: pending.prompt,
    text: pending.text,
    word_count: pending.wordCount,
    ...(pending.minutesUsed !== undefined && { minutes_used: pending.minutesUsed }),
    ...(pending.timeLimit !== undefined && { time_limit_minutes: pending.timeLimit }),
    feedback_language: pending.feedbackLanguage,
  };
}
