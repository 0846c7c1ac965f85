import { bankQuestions } from './bank/question-bank';

// The sample exam questions are fixed English texts: the exams are written in English, whatever
// the language of the interface. They are the question bank's; the first question of a list is
// the one a session starts with when the writer has used none.

/** The sample questions of an exam and task, in order; empty for a pair without any. */
export function sampleQuestions(exam: string, task: string): readonly string[] {
  return bankQuestions(exam, task).map((question) => question.text);
}
