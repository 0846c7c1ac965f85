/** The exams the application trains for, in the order of every exam choice, filter and list. */
export const examIds = ['ielts_academic', 'ielts_general', 'cefr', 'free'] as const;

export type ExamId = (typeof examIds)[number];

/** The icon shown beside an exam, or beside a document written for it. */
export const examGlyphs: Readonly<Record<ExamId, string>> = {
  ielts_academic: 'chart',
  ielts_general: 'envelope',
  cefr: 'award',
  free: 'feather',
};

/** True only for a string that names one of the exams. */
export function isExamId(value: unknown): value is ExamId {
  return typeof value === 'string' && (examIds as readonly string[]).includes(value);
}
