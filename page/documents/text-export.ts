import type { Catalog } from '../i18n/catalog-types';
import { messages } from '../i18n/current';
import type { LibraryDocument } from './document-record';
import { examTaskTitle } from './exam-task-label';
import { plainText } from './plain-text';

/**
 * The document as plain UTF-8 text for any app: the title, the exam and task, the question when
 * there is one, the essay with blank lines between paragraphs, and the notes when they hold
 * anything. It ends with exactly one line feed, as text files conventionally do.
 */
export function textExport(document: LibraryDocument, m: Catalog = messages()): string {
  const lines = [document.title, examTaskTitle(document, m), ''];
  if (document.prompt.trim() !== '') lines.push(`${m.pdf.question}: ${document.prompt}`, '');
  lines.push(plainText(document.content));
  const notes = document.notes.trim();
  if (notes !== '') lines.push('', `${m.pdf.notes}:`, notes);
  return `${lines.join('\n').trim()}\n`;
}
