export { bandName, cefrLevels, isCefrLevel, levelName, levelPosition } from './bands-and-levels';
export type { CefrLevel } from './bands-and-levels';
export { examTaskLabel, examTaskTitle, type ExamTaskPair } from './exam-task-label';
export { examGlyphs, examIds, isExamId, type ExamId } from './exams';
export { formatBand } from './format-band';
export { classifyLegacyType, type ExamTask } from './legacy-type';
export { taskLengthText, taskTimeText } from './task-constraints';
export { isTaskId, taskSpec, taskTable, tasksOfExam, type TaskId, type TaskSpec } from './tasks';
