import type { SaveOptions } from '../foundation/bridge-types';
import { hostBridge } from '../foundation/host-bridge';
import { toldExport } from '../documents/export-document';
import { settle } from '../documents/settle';
import { currentI18n } from '../i18n/current';
import { EXPORTED_EXAMPLES, exampleLine, patternExamples } from './examples';
import type { MistakePattern } from './mistake-patterns';
import { notebookText } from './pattern-texts';

export type NotebookFormat = 'pdf' | 'txt';

async function saveNotebook(
  format: NotebookFormat,
  patterns: readonly MistakePattern[],
  learned: ReadonlySet<string>,
): Promise<string | null> {
  const i18n = currentI18n();
  const { m } = i18n;
  const options = (label: string): SaveOptions => ({
    title: m.exportDialog.dialogTitle,
    label,
    reveal: true,
  });
  if (format === 'txt') {
    const contexts = (pattern: MistakePattern) =>
      patternExamples(pattern, EXPORTED_EXAMPLES).map(exampleLine);
    const text = notebookText(i18n, patterns, learned, contexts);
    return hostBridge.saveText('txt', m.notebook.fileName, text, options(m.exportDialog.txt));
  }
  // The PDF writer and its typefaces arrive on first use, as for every other PDF.
  const { buildNotebookPdf } = await import('./notebook-pdf');
  const made = await buildNotebookPdf(patterns, learned);
  if (!made.ok) return Promise.reject(made.error);
  const bytes = new Uint8Array(made.bytes);
  return hostBridge.saveBytes('pdf', m.notebook.fileName, bytes, options(m.exportDialog.pdf));
}

/**
 * Saves the patterns on screen as a PDF or a text list through the save dialog. Answers
 * whether a file was written; a failure is told to the writer, never thrown.
 */
export async function exportNotebook(
  format: NotebookFormat,
  patterns: readonly MistakePattern[],
  learned: ReadonlySet<string>,
): Promise<boolean> {
  return toldExport(await settle(() => saveNotebook(format, patterns, learned)));
}
