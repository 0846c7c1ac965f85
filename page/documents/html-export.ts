import { escapeMarkup } from '../foundation/escape-markup';
import type { Catalog } from '../i18n/catalog-types';
import { currentLanguage, messages } from '../i18n/current';
import { formatDate } from '../i18n/format-date';
import type { LanguageCode } from '../i18n/languages';
import type { LibraryDocument } from './document-record';
import { examTaskTitle } from './exam-task-label';

const STYLE_RULES: readonly (readonly [string, string])[] = [
  [':root', 'color-scheme: light;'],
  [
    'body',
    'margin: 0; background: #f7f3ec; color: #1f1b17; font: 18px/1.7 Georgia, "Times New Roman", serif;',
  ],
  [
    'main',
    'max-width: 720px; margin: 48px auto; padding: 56px 64px; background: #fffefb; border-radius: 6px; box-shadow: 0 0 0 1px rgb(40 28 16 / .06), 0 24px 60px -30px rgb(40 28 16 / .25);',
  ],
  ['header', 'border-bottom: 1px solid #e8e0d3; padding-bottom: 18px; margin-bottom: 28px;'],
  ['h1', 'margin: 0 0 6px; font-weight: 500; font-size: 32px; line-height: 1.15;'],
  ['header p', 'margin: 0; color: #6e665c; font: 13px/1.4 system-ui, sans-serif;'],
  [
    '.prompt',
    'margin: 0 0 28px; padding: 14px 18px; border-left: 3px solid #a85a27; background: #fbeadc55; font: 15px/1.55 system-ui, sans-serif; color: #57504a;',
  ],
  [
    '.prompt strong',
    'display: block; color: #a85a27; font-size: 11px; letter-spacing: .08em; text-transform: uppercase; margin-bottom: 4px;',
  ],
  ['.prompt p', 'margin: 0;'],
  ['article p', 'margin: 0 0 1em;'],
  [
    'blockquote',
    'margin: 1.2em 0; padding-left: 1em; border-left: 2px solid #a85a27; color: #57504a;',
  ],
  ['footer', 'margin-top: 36px; color: #9a9186; font: 12px system-ui, sans-serif;'],
];

// A paragraph that holds nothing but a line break, with its attributes; quoted values may hold
// ">" because the web view does not escape it inside attribute values.
const EMPTY_PARAGRAPH = /<p\b((?:[^>"']|"[^"]*"|'[^']*')*)>\s*<br\s*\/?>\s*<\/p>/gi;
const HINT_ATTRIBUTE = /(?:^|\s)data-hint(?=[\s=\/]|$)/i;

/**
 * The document's markup without the structure paragraphs that were left empty: those that carry
 * a hint and hold nothing but the line break that keeps them open in the editor.
 */
export function withoutEmptyStructureParagraphs(markup: string): string {
  return markup.replace(EMPTY_PARAGRAPH, (paragraph, attributes: string) =>
    HINT_ATTRIBUTE.test(attributes) ? '' : paragraph,
  );
}

function promptSection(prompt: string, m: Catalog): string {
  if (prompt.trim() === '') return '';
  return `<section class="prompt"><strong>${escapeMarkup(m.pdf.question)}</strong><p>${escapeMarkup(prompt)}</p></section>`;
}

/**
 * The document as a complete web page that opens in any browser with its formatting. Every value
 * is escaped except the content, which is the document's own markup, cleaned whenever it enters
 * the library.
 */
export function htmlExport(
  document: LibraryDocument,
  m: Catalog = messages(),
  lang: LanguageCode = currentLanguage(),
): string {
  const title = escapeMarkup(document.title);
  const byline = `${examTaskTitle(document, m)} · ${formatDate(lang, document.updatedAt)}`;
  return [
    '<!doctype html>',
    '<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">',
    `<title>${title}</title>`,
    '<style>',
    ...STYLE_RULES.map(([selector, declarations]) => `  ${selector} { ${declarations} }`),
    '</style></head><body><main>',
    `<header><h1>${title}</h1><p>${escapeMarkup(byline)}</p></header>`,
    `${promptSection(document.prompt, m)}<article>${withoutEmptyStructureParagraphs(document.content)}</article>`,
    `<footer>${escapeMarkup(m.pdf.generated)}</footer>`,
    '</main></body></html>',
  ].join('\n');
}
