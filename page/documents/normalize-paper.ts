import { isRawObject } from '../assessment/raw-values';
import type { PaperRecord } from './document-record';
import { isExamId } from './exams';
import { storedNumber, storedTime } from './stored-values';

function taskIds(value: unknown): string[] | undefined {
  if (!Array.isArray(value)) return undefined;
  const ids = value.filter((id): id is string => typeof id === 'string' && id !== '');
  return ids.length > 0 ? [...new Set(ids)] : undefined;
}

/**
 * The paper record a stored document carries, read back; undefined when there is none or it
 * cannot be trusted: without an id, an exam, a start or a list of tasks that names the document
 * itself. Such a document simply stays an ordinary draft, so nothing of its text is lost.
 */
export function normalizePaper(value: unknown, docId: string): PaperRecord | undefined {
  if (!isRawObject(value)) return undefined;
  const tasks = taskIds(value.tasks);
  const startedAt = storedTime(value.startedAt);
  const minutes = storedNumber(value.minutes);
  if (typeof value.id !== 'string' || value.id === '' || !isExamId(value.exam)) return undefined;
  if (!tasks?.includes(docId) || startedAt === undefined || startedAt < 0) return undefined;
  return {
    id: value.id,
    exam: value.exam,
    title: typeof value.title === 'string' ? value.title : '',
    tasks,
    startedAt,
    minutes: minutes !== undefined && minutes > 0 ? minutes : 0,
    conditions: value.conditions === true,
    endedAt: storedTime(value.endedAt) ?? null,
  };
}

/**
 * The paper record of a document that is being given a new id, as an opened manuscript file
 * is: the task list names the new id where it named the old one.
 */
export function paperWithNewId(value: unknown, oldId: unknown, newId: string): unknown {
  if (!isRawObject(value) || !Array.isArray(value.tasks)) return value;
  return { ...value, tasks: value.tasks.map((id) => (id === oldId ? newId : id)) };
}
