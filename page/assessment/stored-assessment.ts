import type { PendingRequest, StoredAssessment } from '../documents/document-record';
import type { AssessmentResult } from './assessment-result';
import { isRawObject, textOf } from './raw-values';

/**
 * The assessment as the document keeps it: the request's choices and text beside the centre's
 * normalized result. The result names the exam and task it was assessed for; when the centre
 * did not say, they are the ones the writer asked for.
 */
export function storedAssessmentOf(
  pending: PendingRequest,
  answer: unknown,
  result: AssessmentResult,
): StoredAssessment {
  const answeredId = isRawObject(answer) ? textOf(answer.id) : undefined;
  return {
    id: answeredId || pending.id || pending.clientRef,
    clientRef: pending.clientRef,
    createdAt: result.created_at,
    mode: pending.mode,
    exam: pending.exam,
    task: pending.task,
    feedbackLanguage: pending.feedbackLanguage,
    text: pending.text,
    wordCount: pending.wordCount,
    result: { exam: pending.exam, task: pending.task, ...result },
  };
}
