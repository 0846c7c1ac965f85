import type { LibraryDocument } from './document-record';

/** The PDF's bytes, or why it could not be made. */
export type MadePdf =
  | { readonly ok: true; readonly bytes: Uint8Array }
  | { readonly ok: false; readonly error: string };

/**
 * Makes the PDF of a document: the essay alone, or with an assessment as a report, the one named
 * by `assessmentId` or else the newest.
 */
export type MakePdf = (
  document: LibraryDocument,
  options: { withAssessment: boolean; assessmentId?: string },
) => Promise<MadePdf>;

/**
 * The PDF maker, with its typefaces and layout, arrives on first use: most writers never export
 * a PDF, and it is by far the largest part of the page.
 */
export async function loadPdfMaker(): Promise<MakePdf> {
  const { buildPdf } = await import('../assessment/pdf/build-pdf');
  return (document, options) => buildPdf(document, options);
}
