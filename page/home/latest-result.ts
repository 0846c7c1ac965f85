import type { AssessmentResult } from '../assessment/assessment-result';
import type { LibraryDocument } from '../documents/document-record';

/** The result of the document's newest assessment, if it has one. */
export function latestResult(document: LibraryDocument): AssessmentResult | undefined {
  return document.assessments[0]?.result;
}

/** Every document, the most recently edited first. */
export function byRecency(documents: readonly LibraryDocument[]): LibraryDocument[] {
  return [...documents].sort((a, b) => b.updatedAt - a.updatedAt);
}
