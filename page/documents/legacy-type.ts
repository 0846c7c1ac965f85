import type { ExamId } from './exams';
import type { TaskId } from './tasks';

export interface ExamTask {
  readonly exam: ExamId;
  readonly task: TaskId;
}

/**
 * The exam and task of a document written by an older version, which carried one free-text
 * `type` instead. The first matching rule decides; "task 1" must be written with its space, and
 * an old CEFR letter is always taken for the formal letter.
 */
export function classifyLegacyType(type: unknown): ExamTask {
  const text = typeof type === 'string' ? type.toLowerCase() : '';
  if (text.includes('cefr')) return { exam: 'cefr', task: cefrTask(text) };
  if (text.includes('general')) {
    const isTask1 = text.includes('task 1') || text.includes('letter');
    return { exam: 'ielts_general', task: isTask1 ? 'task1' : 'task2' };
  }
  if (text.includes('ielts')) {
    return { exam: 'ielts_academic', task: text.includes('task 1') ? 'task1' : 'task2' };
  }
  return { exam: 'free', task: 'free' };
}

function cefrTask(text: string): TaskId {
  if (text.includes('article')) return 'article';
  if (text.includes('letter')) return 'formal_letter';
  return 'essay';
}
