import { isExamId } from '../../documents/exams';
import type { Catalog } from '../../i18n/catalog-types';

// A stored task is any text, so only the catalogue's own keys count as names.
function own<T>(record: object, key: string): T | undefined {
  return Object.hasOwn(record, key) ? (record as Record<string, T>)[key] : undefined;
}

/**
 * The exam and task written out in full, as in "IELTS Academic · Task 2 · Essay"; free writing
 * (and an exam this installation does not know) is the free exam's name alone. A task without
 * a full name of its own falls back to its short name, then to its id.
 */
export function examTaskName(m: Catalog, exam: string, task: string): string {
  if (exam === 'free' || !isExamId(exam)) return m.exams.free.name;
  const full = own<{ name: string }>(m.tasks[exam], task)?.name;
  const short = own<string>(m.taskShort, task);
  return `${m.exams[exam].name} · ${full ?? short ?? task}`;
}
