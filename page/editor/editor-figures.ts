import type { ExamId } from '../documents/exams';

/** Words read per minute, for the status bar's reading time. */
const READING_WORDS_PER_MINUTE = 220;

/** Minutes to read a text of this many words: at least one, halves rounded up. */
export function readingMinutes(words: number): number {
  return Math.max(1, Math.round(words / READING_WORDS_PER_MINUTE));
}

export type ChecklistKind = 'report' | 'essay' | 'letter' | 'article' | 'free';

/** Which checklist suits the document's exam and task. */
export function checklistKind(exam: ExamId | string, task: string): ChecklistKind {
  if (exam === 'free') return 'free';
  if (task === 'article') return 'article';
  if (task === 'informal_letter' || task === 'formal_letter') return 'letter';
  if (exam === 'ielts_general' && task === 'task1') return 'letter';
  if (exam === 'ielts_academic' && task === 'task1') return 'report';
  return 'essay';
}

/** The key a checklist tick is stored under in the document's `checks`. */
export function checkKey(kind: ChecklistKind, index: number): string {
  return `${kind}-${index}`;
}

/**
 * The address a link is made to: the text as typed when it names a web or mail address,
 * otherwise the text taken as a web address.
 */
export function linkAddress(typed: string): string {
  return /^(https?|mailto):/i.test(typed) ? typed : `https://${typed}`;
}

/**
 * The width of an outline row's bar in per cent: nothing for an empty block, otherwise the
 * block's share of the longest block, never thinner than 6 so a short paragraph still shows.
 */
export function outlineBarPercent(words: number, empty: boolean, mostWords: number): number {
  if (empty) return 0;
  return Math.max(6, (words / Math.max(1, mostWords)) * 100);
}
