import type { Catalog, Paragraph } from '../i18n/catalog-types';
import type { ExamId } from './exams';
import type { TaskId } from './tasks';

/**
 * A ready paragraph plan for one exam task. Its name, description and paragraphs are catalogue
 * texts under `templates.items`, keyed by the id, so they follow the interface language.
 */
export interface Structure {
  readonly id: StructureId;
  readonly exam: ExamId;
  readonly task: TaskId;
}

export type StructureId =
  | 't2-opinion'
  | 't2-discussion'
  | 't2-problem'
  | 't2-advantages'
  | 't2-two-part'
  | 't1-chart'
  | 't1-process'
  | 't1-map'
  | 'gt-formal'
  | 'gt-informal'
  | 'cefr-informal'
  | 'cefr-formal'
  | 'cefr-essay'
  | 'cefr-article'
  | 'blank';

/** Every structure, in the order of every list of structures. */
export const structures: readonly Structure[] = [
  { id: 't2-opinion', exam: 'ielts_academic', task: 'task2' },
  { id: 't2-discussion', exam: 'ielts_academic', task: 'task2' },
  { id: 't2-problem', exam: 'ielts_academic', task: 'task2' },
  { id: 't2-advantages', exam: 'ielts_academic', task: 'task2' },
  { id: 't2-two-part', exam: 'ielts_academic', task: 'task2' },
  { id: 't1-chart', exam: 'ielts_academic', task: 'task1' },
  { id: 't1-process', exam: 'ielts_academic', task: 'task1' },
  { id: 't1-map', exam: 'ielts_academic', task: 'task1' },
  { id: 'gt-formal', exam: 'ielts_general', task: 'task1' },
  { id: 'gt-informal', exam: 'ielts_general', task: 'task1' },
  { id: 'cefr-informal', exam: 'cefr', task: 'informal_letter' },
  { id: 'cefr-formal', exam: 'cefr', task: 'formal_letter' },
  { id: 'cefr-essay', exam: 'cefr', task: 'essay' },
  { id: 'cefr-article', exam: 'cefr', task: 'article' },
  { id: 'blank', exam: 'free', task: 'free' },
];

export const BLANK_STRUCTURE = 'blank';

/** The structure with this id, or undefined for an id the list does not know. */
export function structureById(id: string): Structure | undefined {
  return structures.find((structure) => structure.id === id);
}

// Task 2 is the same essay in both IELTS exams, so General Training offers the Academic plans.
function sharesIeltsEssays(exam: string, task: string): boolean {
  return task === 'task2' && exam.startsWith('ielts');
}

/** The structures offered for an exam and task, in list order. */
export function structuresFor(exam: string, task: string): Structure[] {
  const everyIeltsEssay = sharesIeltsEssays(exam, task);
  return structures.filter(
    (structure) => structure.task === task && (structure.exam === exam || everyIeltsEssay),
  );
}

/** The structure a new session of this exam and task starts with. */
export function defaultStructure(exam: string, task: string): string {
  return structuresFor(exam, task)[0]?.id ?? BLANK_STRUCTURE;
}

/** The catalogue texts of a structure; the blank page's for an id the catalogue does not know. */
export function structureTexts(id: string, m: Catalog): Catalog['templates']['items']['blank'] {
  const items = m.templates.items as Readonly<
    Record<string, Catalog['templates']['items']['blank']>
  >;
  return items[id] ?? m.templates.items.blank;
}

/** The planned paragraphs of a structure, in order. */
export function structureSections(id: string, m: Catalog): readonly Paragraph[] {
  return structureTexts(id, m).sections;
}
