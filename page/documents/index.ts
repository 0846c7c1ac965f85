export { bandName, cefrLevels, isCefrLevel, levelName, levelPosition } from './bands-and-levels';
export type { CefrLevel } from './bands-and-levels';
export { examTaskLabel, examTaskTitle, type ExamTaskPair } from './exam-task-label';
export { examGlyphs, examIds, isExamId, type ExamId } from './exams';
export { formatBand } from './format-band';
export { classifyLegacyType, type ExamTask } from './legacy-type';
export { taskLengthText, taskTimeText } from './task-constraints';
export { isTaskId, taskSpec, taskTable, tasksOfExam, type TaskId, type TaskSpec } from './tasks';
export { addWords, lastDays, streakDays, wordsOn, wordsToday, type DayWords } from './activity';
export { countDocumentWords, countWords } from './count-words';
export { dayKey, dayKeyBefore } from './day-key';
export {
  UNTITLED,
  type Activity,
  type Library,
  type LibraryDocument,
  type PaperRecord,
  type PendingRequest,
  type StoredAssessment,
} from './document-record';
export {
  createDocument,
  deleteDocument,
  deleteDocuments,
  duplicateDocument,
  getDocument,
  linkDocument,
  putDocument,
  updateDocument,
  type DocumentChanges,
  type NewDocumentFields,
  type UndoDelete,
} from './library-operations';
export { saveLibrary, saveLibraryNow, type SaveOutcome } from './library-save';
export {
  libraryLoaded,
  libraryState,
  saveState,
  type SaveState,
  type SaveStateName,
} from './library-stores';
export { emptyLibrary, libraryFromText, libraryToText, type LibraryReading } from './library-text';
export { manuscriptText } from './manuscript-text';
export { normalizeDocument } from './normalize-document';
export {
  createPaper,
  deletePaper,
  endPaper,
  paperDocuments,
  type NewPaper,
  type NewPaperTask,
} from './paper-operations';
export {
  isPaperOver,
  paperDeadline,
  paperEndedAt,
  paperSecondsLeft,
  paperSecondsUsed,
} from './paper-time';
export { plainText } from './plain-text';
export { restoreLibrary } from './restore-library';
import './library-install';
