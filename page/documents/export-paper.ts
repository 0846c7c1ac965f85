import { hostBridge } from '../foundation/host-bridge';
import { messages } from '../i18n/current';
import { toldExport } from './export-document';
import { paperDocuments } from './paper-operations';
import { settle } from './settle';

// The PDF maker arrives on first use, as it does for a single draft.
async function paperPdfBytes(paperId: string): Promise<Uint8Array<ArrayBuffer>> {
  const { buildPaperPdf } = await import('../assessment/pdf/paper-pdf');
  const made = await buildPaperPdf(paperDocuments(paperId));
  if (!made.ok) return Promise.reject(made.error);
  // The bridge sends the bytes as a request body, which takes a view of a plain buffer.
  return new Uint8Array(made.bytes);
}

/**
 * Saves the report of a whole paper, every task in one PDF, through the save dialog and shows
 * it in the file manager. Answers whether a file was written; a failure is told to the writer
 * as any export's is, never thrown.
 */
export async function exportPaperPdf(paperId: string): Promise<boolean> {
  const [first] = paperDocuments(paperId);
  if (!first?.paper) return false;
  const m = messages();
  const name = `${first.paper.title} — ${m.pdf.reportTitle}`;
  const saved = await settle(async () =>
    hostBridge.saveBytes('pdf', name, await paperPdfBytes(paperId), {
      title: m.exportDialog.dialogTitle,
      label: m.exportDialog.pdf,
      reveal: true,
    }),
  );
  return toldExport(saved);
}
