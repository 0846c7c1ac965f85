import { exportDocument } from '../documents/export-document';

/**
 * Saves the PDF report of the document's newest assessment through the save dialog. Answers
 * whether a file was written; failures are told to the writer by the export itself.
 */
export function exportReport(docId: string): Promise<boolean> {
  return exportDocument(docId, 'pdf-report');
}
