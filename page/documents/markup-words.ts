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
import {
  ASCII_ROLES,
  CONTINUES,
  NUL,
  roleOfAstral,
  roleOfCodePoint,
  roleOfNonAscii,
  SEPARATES,
  SPACE,
  STARTS,
} from './word-roles';

// In markup two ASCII characters do more than their role in words.
const LESS_THAN = 5;
const AMPERSAND = 6;
const MARKUP_ROLES = ASCII_ROLES.map((role, code) =>
  code === 60 ? LESS_THAN : code === 38 ? AMPERSAND : role,
);

function isLowSurrogate(code: number): boolean {
  return code >= 0xdc00 && code <= 0xdfff;
}

/**
 * Counts words in markup as the plain text reads (see `plainText`), in one pass over the string
 * and without building the text. It reads the markup the fast plain-text reader covers, with
 * the same structure; for anything else it answers null and the caller counts the plain text.
 *
 * The plain text's rules come down to three for counting: a paragraph or line break between
 * two words separates them; an element that is not a block only ends the text node it follows;
 * and outside blocks, a text node of whitespace alone adds nothing, not even a break between
 * two words. Line endings need no care, being whitespace however they are written.
 */
export function countMarkupWords(source: string): number | null {
  const open = new OpenElements();
  const length = source.length;
  let words = 0;
  let inWord = false;
  // Outside blocks, whether a whitespace character breaks a word is known only once the text
  // node shows that it holds something besides whitespace.
  let nodeHasText = false;
  let breakWaits = false;
  let index = 0;
  while (index < length) {
    const code = source.charCodeAt(index);
    let role: number;
    if (code < 128) {
      role = MARKUP_ROLES[code];
      index += 1;
      if (role === LESS_THAN) {
        const effect = readTag(source, index - 1, open);
        if (effect === TAG_UNREAD) return null;
        if (effect !== LESS_IS_TEXT) {
          if (effect === TAG_BLOCK_EDGE || effect === TAG_LINE_BREAK) inWord = false;
          nodeHasText = false;
          breakWaits = false;
          index = tagEnd;
          continue;
        }
        role = SEPARATES;
      } else if (role === AMPERSAND) {
        const reference = scanReference(source, index - 1);
        if (!reference) return null;
        role = roleOfCodePoint(reference.text.codePointAt(0)!);
        index = reference.end;
      }
    } else if (code < 0xd800 || code > 0xdbff) {
      role = roleOfNonAscii(code);
      index += 1;
    } else {
      const low = source.charCodeAt(index + 1);
      if (isLowSurrogate(low)) {
        role = roleOfAstral(((code - 0xd800) << 10) + (low - 0xdc00) + 0x10000);
        index += 2;
      } else {
        // A pair split by a tag would join in the plain text.
        if (low === 60) return null;
        role = SEPARATES;
        index += 1;
      }
    }
    if (role === SPACE) {
      if (nodeHasText || open.insideBlock) inWord = false;
      else breakWaits = true;
      continue;
    }
    if (role === NUL) return null;
    nodeHasText = true;
    if (breakWaits) {
      inWord = false;
      breakWaits = false;
    }
    if (role === STARTS) {
      if (!inWord) words += 1;
      inWord = true;
      // Most characters are ASCII letters inside words, which change nothing but the place.
      while (index < length) {
        const next = source.charCodeAt(index);
        if (next >= 128 || MARKUP_ROLES[next] !== STARTS) break;
        index += 1;
      }
    } else if (role !== CONTINUES) inWord = false;
  }
  return words;
}
