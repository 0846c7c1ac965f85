import { exportDocument } from '../documents/export-document';

/**
 * Saves the PDF report of one of the document's assessments, the one on screen, through the save
 * dialog. Answers whether a file was written; failures are told to the writer by the export.
 */
export function exportReport(docId: string, assessmentId: string): Promise<boolean> {
  return exportDocument(docId, 'pdf-report', { assessmentId });
}
