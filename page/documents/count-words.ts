import { countMarkupWords } from './markup-words';
import { plainText } from './plain-text';
import {
  ASCII_ROLES,
  CONTINUES,
  roleOfAstral,
  roleOfNonAscii,
  SEPARATES,
  STARTS,
} from './word-roles';

/**
 * The number of words in plain text. A word begins with a letter or digit of any script and
 * runs on through letters, digits, apostrophes, single quotation marks, hyphens and full stops,
 * so "don't", "well-being", "e.g." and "3.5" are one word each and "2,500" is two. This runs on
 * every keystroke over whole documents, so it walks the characters once without building
 * strings or matches.
 */
export function countWords(text: string): number {
  let words = 0;
  let inWord = false;
  const length = text.length;
  for (let index = 0; index < length; index += 1) {
    const code = text.charCodeAt(index);
    let role: number;
    if (code < 128) role = ASCII_ROLES[code];
    else if (code < 0xd800 || code > 0xdbff) role = roleOfNonAscii(code);
    else {
      const codePoint = text.codePointAt(index)!;
      if (codePoint > 0xffff) index += 1;
      role = codePoint > 0xffff ? roleOfAstral(codePoint) : SEPARATES;
    }
    if (role === STARTS) {
      if (!inWord) words += 1;
      inWord = true;
      // Most characters are ASCII letters inside words, which change nothing but the place.
      while (index + 1 < length) {
        const next = text.charCodeAt(index + 1);
        if (next >= 128 || ASCII_ROLES[next] !== STARTS) break;
        index += 1;
      }
    } else if (role !== CONTINUES) inWord = false;
  }
  return words;
}

/**
 * The word count of a document's content: the words of its plain text. It runs on every save
 * over whole documents, so markup the fast reader covers is counted as it is read, without
 * building the plain text first.
 */
export function countDocumentWords(markup: string): number {
  return countMarkupWords(markup) ?? countWords(plainText(markup));
}
