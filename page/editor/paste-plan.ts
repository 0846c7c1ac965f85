import { escapeMarkup } from '../foundation/escape-markup';

/** What a paste puts into the surface: paragraphs of markup, or one line of plain text. */
export type PastePlan =
  | { readonly kind: 'paragraphs'; readonly markup: string }
  | { readonly kind: 'text'; readonly text: string };

/**
 * How clipboard text enters the document. Blank lines separate paragraphs, each pasted as its
 * own paragraph with single line feeds kept as line breaks; text without a blank line becomes
 * one line. Everything is text: markup characters are escaped and clipboard formatting never
 * enters. Null for empty text.
 */
export function planPaste(clipboardText: string): PastePlan | null {
  const text = clipboardText.replace(/\r\n?/g, '\n');
  if (text === '') return null;
  const parts = text
    .split(/\n{2,}/)
    .map((part) => part.trim())
    .filter((part) => part !== '');
  if (parts.length > 1) {
    const markup = parts
      .map((part) => `<p>${escapeMarkup(part).replaceAll('\n', '<br>')}</p>`)
      .join('');
    return { kind: 'paragraphs', markup };
  }
  return { kind: 'text', text: text.replaceAll('\n', ' ') };
}
