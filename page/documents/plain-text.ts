import { plainTextFromDom } from './plain-text-dom';
import { scanPlainText } from './plain-text-scan';

/**
 * The plain text of a fragment of document markup: paragraphs separated by one blank line, a
 * line break inside a paragraph as one line feed, no-break spaces as ordinary spaces, and
 * nothing for empty paragraphs. It runs on every save over whole documents, so markup is read
 * in one pass over the string; only markup outside what the fast reader covers is parsed as a
 * document.
 */
export function plainText(markup: string): string {
  return scanPlainText(markup) ?? plainTextFromDom(markup);
}
