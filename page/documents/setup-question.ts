import type { BankQuestion, QuestionType } from './bank/bank-record';
import { bankQuestions } from './bank/question-bank';
import { libraryState } from './library-stores';
import type { Visual } from './visual/visual-record';

/** The question the setup dialog holds: its text, its place in the bank and its visual. */
export interface QuestionChoice {
  readonly question: string;
  readonly sampleIndex: number;
  readonly visual: Visual | null;
}

/** The questions of the library's documents, so that the dialog can offer fresh ones first. */
export function usedQuestions(): ReadonlySet<string> {
  return new Set(libraryState.get().documents.map((document) => document.prompt.trim()));
}

function fits(question: BankQuestion, type: QuestionType | null): boolean {
  return type === null || question.type === type;
}

/**
 * Where the next question to offer stands, looking from `start` round to the question before
 * it: the first of the kind the writer has not yet written on, else the first of the kind at
 * all; -1 when the pair has none of the kind.
 */
export function offeredIndex(
  questions: readonly BankQuestion[],
  type: QuestionType | null,
  used: ReadonlySet<string>,
  start: number,
): number {
  const order = questions.map((_, step) => (start + step) % questions.length);
  const ofKind = order.filter((index) => fits(questions[index], type));
  return ofKind.find((index) => !used.has(questions[index].text)) ?? ofKind[0] ?? -1;
}

function choiceAt(questions: readonly BankQuestion[], index: number): QuestionChoice {
  const question = questions[index];
  if (!question) return { question: '', sampleIndex: 0, visual: null };
  return { question: question.text, sampleIndex: index, visual: question.visual ?? null };
}

/**
 * The question a pair starts with: the first one of the kind (any kind for null) that the
 * writer has not yet used; an empty question for a pair without any.
 */
export function offeredQuestion(
  exam: string,
  task: string,
  type: QuestionType | null,
  used: ReadonlySet<string> = usedQuestions(),
): QuestionChoice {
  const questions = bankQuestions(exam, task);
  return choiceAt(questions, offeredIndex(questions, type, used, 0));
}

/** The question after the one at `sampleIndex`, by the same rule, wrapping round. */
export function followingQuestion(
  exam: string,
  task: string,
  current: { sampleIndex: number; type: QuestionType | null },
  used: ReadonlySet<string> = usedQuestions(),
): QuestionChoice | null {
  const questions = bankQuestions(exam, task);
  if (questions.length === 0) return null;
  const index = offeredIndex(questions, current.type, used, current.sampleIndex + 1);
  return index === -1 ? null : choiceAt(questions, index);
}
