import { escapeMarkup } from '../foundation/escape-markup';
import type { Catalog, Paragraph } from '../i18n/catalog-types';
import { structureSections } from './structures';

// An empty paragraph holds a single line break, so the editor can place the caret in it and
// show the hint in its place until the writer types.
function paragraphMarkup({ label, hint }: Paragraph): string {
  const labelAttribute = label === '' ? '' : ` data-label="${escapeMarkup(label)}"`;
  return `<p${labelAttribute} data-hint="${escapeMarkup(hint)}"><br></p>`;
}

/**
 * The content of a new document started from a structure: one empty paragraph per planned
 * paragraph, carrying its label and hint. The texts are those of the catalogue given, and stay
 * in the document as written even if the language changes later. An unknown id gives the blank
 * page.
 */
export function structureMarkup(id: string, m: Catalog): string {
  return structureSections(id, m).map(paragraphMarkup).join('');
}
