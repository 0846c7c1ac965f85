import { academicTask1 } from './academic-task1';
import type { BankQuestion, QuestionType } from './bank-record';
import { cefrArticles, cefrEssays, cefrFormalLetters, cefrInformalLetters } from './cefr';
import { ieltsEssays } from './essays';
import { generalLetters } from './letters';

const bank: Readonly<Record<string, readonly BankQuestion[]>> = {
  'ielts_academic:task1': academicTask1,
  'ielts_academic:task2': ieltsEssays,
  'ielts_general:task1': generalLetters,
  'ielts_general:task2': ieltsEssays,
  'cefr:informal_letter': cefrInformalLetters,
  'cefr:formal_letter': cefrFormalLetters,
  'cefr:essay': cefrEssays,
  'cefr:article': cefrArticles,
};

/** The order in which kinds of question are offered wherever they are listed. */
export const questionTypeOrder: readonly QuestionType[] = [
  'bar',
  'line',
  'pie',
  'table',
  'process',
  'maps',
  'opinion',
  'discussion',
  'problem',
  'advantages',
  'two_part',
  'formal',
  'semi_formal',
  'informal',
  'apology',
  'advice',
  'invitation',
  'thanks',
  'complaint',
  'request',
  'suggestion',
  'application',
  'place',
  'experience',
];

/** The questions of an exam and task, in order; empty for a pair without any. */
export function bankQuestions(exam: string, task: string): readonly BankQuestion[] {
  return bank[`${exam}:${task}`] ?? [];
}

/** The kinds of question a pair offers, in the usual order. */
export function bankTypes(exam: string, task: string): QuestionType[] {
  const present = new Set(bankQuestions(exam, task).map((question) => question.type));
  return questionTypeOrder.filter((type) => present.has(type));
}

/** The bank's question with exactly this text, if there is one. */
export function bankQuestionOf(exam: string, task: string, text: string): BankQuestion | undefined {
  const trimmed = text.trim();
  return bankQuestions(exam, task).find((question) => question.text === trimmed);
}
