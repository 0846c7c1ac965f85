import { scanReference } from './character-references';
import { tagEnd } from './markup-tags';
import {
  LESS_IS_TEXT,
  OpenElements,
  readTag,
  TAG_BLOCK_EDGE,
  TAG_LINE_BREAK,
  TAG_UNREAD,
} from './open-elements';
import { PlainTextBuilder } from './plain-text-builder';

/**
 * Reads markup in one pass over the string without building a document. It covers the markup
 * the editor and the sanitizer write and everything well nested like it; for anything else
 * (comments, unknown elements, misnested tags, rare character references) it answers null, and
 * the caller reads the markup with the full HTML parser.
 *
 * Carriage returns and NUL characters are read as they stand in the text: looking for them in
 * every markup string first would cost a tenth of the reading. The structure read is right
 * either way, because in a tag's name either character makes the tag one the reader does not
 * know; the caller checks the text.
 */
function scanText(source: string): string | null {
  const builder = new PlainTextBuilder();
  const open = new OpenElements();
  const length = source.length;
  let text = '';
  let position = 0;
  let nextAmp = source.indexOf('&');
  while (position < length) {
    let less = source.indexOf('<', position);
    if (less === -1) less = length;
    // Text inside a block goes to the builder piece by piece; a text node outside blocks is
    // gathered whole, because whether it adds anything depends on all of it.
    const insideBlock = open.insideBlock;
    while (nextAmp !== -1 && nextAmp < less) {
      const reference = scanReference(source, nextAmp);
      if (!reference) return null;
      if (insideBlock) {
        builder.text(source.slice(position, nextAmp), true);
        builder.text(reference.text, true);
      } else text += source.slice(position, nextAmp) + reference.text;
      position = reference.end;
      nextAmp = source.indexOf('&', position);
    }
    if (insideBlock) builder.text(source.slice(position, less), true);
    else text += source.slice(position, less);
    position = less;
    if (less === length) break;
    const effect = readTag(source, less, open);
    if (effect === TAG_UNREAD) return null;
    if (effect === LESS_IS_TEXT) {
      if (insideBlock) builder.text('<', true);
      else text += '<';
      position = less + 1;
      continue;
    }
    builder.text(text, insideBlock);
    text = '';
    if (effect === TAG_BLOCK_EDGE) builder.blockEdge();
    else if (effect === TAG_LINE_BREAK) builder.lineBreak();
    position = tagEnd;
    if (nextAmp !== -1 && nextAmp < position) nextAmp = source.indexOf('&', position);
  }
  builder.text(text, open.insideBlock);
  return builder.finish();
}

const RETURN_OR_NUL = /[\r\0]/;

/** The plain text of markup the fast reader covers; null for markup it leaves to the parser. */
export function scanPlainText(markup: string): string | null {
  const text = scanText(markup);
  // A carriage return or NUL that survives into the text was in text the parser would have
  // changed: it reads every line ending as a line feed and drops NUL. Text that held none came
  // out as it would have from the parser's input, because whitespace that is skipped or trimmed
  // is skipped or trimmed whichever line ending it holds.
  if (text === null || !RETURN_OR_NUL.test(text)) return text;
  if (text.includes('\0')) return null;
  return scanText(markup.replace(/\r\n?/g, '\n'));
}
