import { PDFDocument } from 'pdf-lib';
import type { LibraryDocument, StoredAssessment } from '../../documents/document-record';
import type { I18n } from '../../i18n/bind-i18n';
import { currentI18n } from '../../i18n/current';
import { examTaskName } from './exam-task-name';
import { loadFontFiles, type FontFileReader } from './font-files';
import { drawFooters } from './footer';
import { layOutManuscript } from './manuscript-pdf';
import { PageWriter } from './page-writer';
import { embedFonts } from './pdf-fonts';
import { setMetadata, type PdfMetadata } from './pdf-metadata';
import { layOutReport } from './report-pdf';

export interface PdfOptions {
  readonly withAssessment: boolean;
  readonly assessmentId?: string;
}

/** Where fonts and texts come from and what "now" is; the page's own by default. */
export interface PdfSources {
  readonly readFont?: FontFileReader;
  readonly i18n?: I18n;
  readonly now?: Date;
}

export type PdfOutcome =
  | { readonly ok: true; readonly bytes: Uint8Array }
  | { readonly ok: false; readonly error: string };

function chosenAssessment(document: LibraryDocument, options: PdfOptions): StoredAssessment | null {
  if (!options.withAssessment) return null;
  const named = document.assessments.find((assessment) => assessment.id === options.assessmentId);
  return named ?? document.assessments[0] ?? null;
}

/** What a PDF is about, for its information dictionary. */
export type PdfSubject = Omit<PdfMetadata, 'createdAt'>;

/**
 * Lays out a PDF with the report's typefaces, page writer and footers. `fontText` holds every
 * text the layout may set that a catalog does not, so the extra faces its letters need come
 * along.
 */
export async function writePdf(
  fontText: string,
  layOut: (writer: PageWriter, i18n: I18n) => void,
  subject: (i18n: I18n) => PdfSubject,
  sources: PdfSources,
): Promise<PdfOutcome> {
  const i18n = sources.i18n ?? currentI18n();
  const fontFiles = await loadFontFiles(sources.readFont, fontText);
  if (!fontFiles.ok) return fontFiles;
  const pdf = await PDFDocument.create({ updateMetadata: false });
  const fonts = await embedFonts(pdf, fontFiles.files);
  const writer = new PageWriter(pdf, fonts);
  layOut(writer, i18n);
  drawFooters(writer, i18n);
  await fonts.embedUsed();
  setMetadata(pdf, { ...subject(i18n), createdAt: sources.now ?? new Date() });
  return { ok: true, bytes: await pdf.save() };
}

/** One document on the pages: its assessment report when it has one, else the essay. */
export function layOutDocument(
  writer: PageWriter,
  document: LibraryDocument,
  assessment: StoredAssessment | null,
  i18n: I18n,
): void {
  if (assessment) layOutReport(writer, document, assessment, i18n);
  else layOutManuscript(writer, document, i18n);
}

function composePdf(
  document: LibraryDocument,
  assessment: StoredAssessment | null,
  sources: PdfSources,
): Promise<PdfOutcome> {
  // Everything the writer typed or the centre wrote is in the document's record, so its text
  // names every extra face a letter of the PDF may need; the catalogs need none.
  return writePdf(
    JSON.stringify(document),
    (writer, i18n) => layOutDocument(writer, document, assessment, i18n),
    (i18n) => ({
      title: assessment ? `${document.title} \u2014 ${i18n.m.pdf.reportTitle}` : document.title,
      subject: examTaskName(i18n.m, document.exam, document.task),
      language: assessment ? assessment.feedbackLanguage : 'en',
    }),
    sources,
  );
}

/**
 * The PDF of a document: its assessment report when one is asked for and the document has
 * one (the named assessment, else the newest), otherwise the essay laid out for printing. A
 * font that cannot be fetched fails the build with "font " and its address; so does anything
 * the PDF writer refuses, with its own message.
 */
export async function buildPdf(
  document: LibraryDocument,
  options: PdfOptions,
  sources: PdfSources = {},
): Promise<PdfOutcome> {
  try {
    return await composePdf(document, chosenAssessment(document, options), sources);
  } catch (error) {
    return { ok: false, error: error instanceof Error ? error.message : String(error) };
  }
}
