import type { SaveOptions } from '../foundation/bridge-types';
import { hostBridge } from '../foundation/host-bridge';
import type { Catalog } from '../i18n/catalog-types';
import { messages } from '../i18n/current';
import { interpolate } from '../i18n/interpolate';
import { showToast } from '../ui/toast-store';
import type { LibraryDocument } from './document-record';
import { htmlExport } from './html-export';
import { getDocument } from './library-operations';
import { manuscriptText } from './manuscript-text';
import { loadPdfMaker } from './pdf-maker';
import { fileNameOf, settle, type Settled } from './settle';
import { textExport } from './text-export';

/** The kinds of copy a document can be exported as. */
export type ExportFormat = 'pdf' | 'pdf-report' | 'writer' | 'html' | 'txt';

export const exportFormats: readonly ExportFormat[] = [
  'pdf',
  'pdf-report',
  'writer',
  'html',
  'txt',
];

function dialogOptions(m: Catalog, label: string): SaveOptions {
  return { title: m.exportDialog.dialogTitle, label, reveal: true };
}

/** What an export may name besides its format: the assessment a PDF report shows. */
export interface ExportChoices {
  readonly assessmentId?: string;
}

async function savePdf(
  document: LibraryDocument,
  report: boolean,
  m: Catalog,
  { assessmentId }: ExportChoices,
) {
  const makePdf = await loadPdfMaker();
  const made = await makePdf(document, { withAssessment: report, assessmentId });
  if (!made.ok) return Promise.reject(made.error);
  const name = report ? `${document.title} — ${m.pdf.reportTitle}` : document.title;
  // The bridge sends the bytes as a request body, which takes a view of a plain buffer.
  const bytes = new Uint8Array(made.bytes);
  return hostBridge.saveBytes('pdf', name, bytes, dialogOptions(m, m.exportDialog.pdf));
}

// Answers the written path, or null when the writer cancelled the dialog.
function saveCopy(
  document: LibraryDocument,
  format: ExportFormat,
  m: Catalog,
  choices: ExportChoices,
) {
  const { title } = document;
  switch (format) {
    case 'writer':
      // A copy, not Save as: the document stays linked to whatever file it was linked to.
      return hostBridge.saveText(
        'writer',
        title,
        manuscriptText(document),
        dialogOptions(m, m.exportDialog.fileLabel),
      );
    case 'html':
      return hostBridge.saveText(
        'html',
        title,
        htmlExport(document, m),
        dialogOptions(m, m.exportDialog.html),
      );
    case 'txt':
      return hostBridge.saveText(
        'txt',
        title,
        textExport(document, m),
        dialogOptions(m, m.exportDialog.txt),
      );
    case 'pdf':
    case 'pdf-report':
      return savePdf(document, format === 'pdf-report', m, choices);
  }
}

/**
 * Writes a copy of the document through the save dialog and shows it in the file manager.
 * Answers whether a file was written; a failure is told to the writer, never thrown. A PDF
 * report shows the assessment named in `choices`, or the newest when none is named.
 */
export async function exportDocument(
  docId: string,
  format: ExportFormat,
  choices: ExportChoices = {},
): Promise<boolean> {
  const document = getDocument(docId);
  if (!document) return false;
  const m = messages();
  return toldExport(await settle(() => saveCopy(document, format, m, choices)));
}

/**
 * Tells the writer how a save through the dialog ended: the file's name, or that it failed.
 * Answers whether a file was written; a cancelled dialog says nothing.
 */
export function toldExport(saved: Settled<string | null>): boolean {
  const m = messages();
  if (!saved.ok) {
    console.error('Export failed', saved.error);
    showToast(m.exportDialog.failed, { tone: 'error' });
    return false;
  }
  if (saved.value === null) return false;
  showToast(interpolate(m.exportDialog.saved, { file: fileNameOf(saved.value) }));
  return true;
}
