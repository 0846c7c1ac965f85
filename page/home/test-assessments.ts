import type { AssessmentMode, OverallScore } from '../assessment/assessment-result';
import type { StoredAssessment } from '../documents/document-record';

/** An overall IELTS band, as the centre reports it. */
export function band(value: number): OverallScore {
  return { score: value, scale: 'ielts_band', band: value, level: null, label: '', summary: '' };
}

/** An overall CEFR result with its level and score out of 100. */
export function cefrLevel(level: string, score: number): OverallScore {
  return { score, scale: 'cefr', band: null, level, label: '', summary: '' };
}

/** A stored assessment for tests, made at `createdAt` with the given overall score. */
export function testAssessment(
  overall: OverallScore,
  createdAt = '2025-03-07T09:00:00.000Z',
  mode: AssessmentMode = 'full',
): StoredAssessment {
  return {
    id: `a-${createdAt}`,
    clientRef: 'ref',
    createdAt,
    mode,
    exam: 'ielts_academic',
    task: 'task2',
    feedbackLanguage: 'en',
    text: '',
    wordCount: 0,
    result: {
      mode,
      overall,
      criteria: [],
      word_count: { count: 0, minimum: 0, ok: true },
      issues: [],
      rewrites: [],
      next_steps: [],
      band_up: null,
      created_at: createdAt,
    },
  };
}
