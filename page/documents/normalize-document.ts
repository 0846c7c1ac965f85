import { normalizeAssessment } from '../assessment/normalize-assessment';
import { isRawObject, type RawObject } from '../assessment/raw-values';
import { countDocumentWords } from './count-words';
import {
  inRecordOrder,
  UNTITLED,
  type LibraryDocument,
  type PendingRequest,
  type StoredAssessment,
} from './document-record';
import { isExamId } from './exams';
import { classifyLegacyType } from './legacy-type';
import { normalizePaper } from './normalize-paper';
import { storedNumber, storedTime } from './stored-values';
import { isTaskId, taskSpec } from './tasks';
import { normalizeVisual } from './visual/normalize-visual';

function textOr(value: unknown, fallback: string): string {
  return typeof value === 'string' ? value : fallback;
}

function titleOf(value: unknown): string {
  return typeof value === 'string' && value.trim() !== '' ? value : UNTITLED;
}

// Stored assessments are kept as they are, with their result read again; those without an id
// or whose result does not read are dropped.
function assessmentsOf(value: unknown): StoredAssessment[] {
  if (!Array.isArray(value)) return [];
  const kept: StoredAssessment[] = [];
  for (const item of value) {
    if (!isRawObject(item) || !item.id) continue;
    const result = normalizeAssessment(item.result);
    if (result) kept.push({ ...item, result } as unknown as StoredAssessment);
  }
  return kept;
}

function optionalText(value: unknown): string | undefined {
  return typeof value === 'string' ? value : undefined;
}

/**
 * A document record read from stored or opened data, with every field present and valid; null
 * when the value is not an object or lacks a text id or text content. Anything the record
 * carries besides the document's fields, an old free-text type included, is left behind.
 */
export function normalizeDocument(
  value: unknown,
  now: number = Date.now(),
): LibraryDocument | null {
  if (!isRawObject(value)) return null;
  const raw: RawObject = value;
  if (typeof raw.id !== 'string' || typeof raw.content !== 'string') return null;
  const legacy = classifyLegacyType(raw.type);
  const exam = isExamId(raw.exam) ? raw.exam : legacy.exam;
  const task = isTaskId(raw.task) ? raw.task : legacy.task;
  const spec = taskSpec(exam, task);
  const updatedAt = storedTime(raw.updatedAt) ?? now;
  return inRecordOrder({
    id: raw.id,
    title: titleOf(raw.title),
    exam,
    task,
    prompt: textOr(raw.prompt, ''),
    visual: normalizeVisual(raw.visual),
    content: raw.content,
    notes: textOr(raw.notes, ''),
    target: storedNumber(raw.target) ?? spec.minWords,
    timerMinutes: storedNumber(raw.timerMinutes) ?? spec.minutes,
    timeSpent: storedNumber(raw.timeSpent) ?? 0,
    words: storedNumber(raw.words) ?? countDocumentWords(raw.content),
    createdAt: storedTime(raw.createdAt) ?? updatedAt,
    updatedAt,
    templateId: optionalText(raw.templateId),
    filePath: optionalText(raw.filePath),
    assessments: assessmentsOf(raw.assessments),
    pending: isRawObject(raw.pending) ? (raw.pending as unknown as PendingRequest) : null,
    checks: isRawObject(raw.checks) ? (raw.checks as Record<string, boolean>) : undefined,
    paper: normalizePaper(raw.paper, raw.id),
  });
}
