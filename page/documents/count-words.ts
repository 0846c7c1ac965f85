import { plainText } from './plain-text';

// What a character can do in a word: nothing (it separates words), start a word (letters and
// digits of any script) or only continue one (apostrophes, single quotation marks, hyphen and
// full stop).
const SEPARATES = 0;
const STARTS = 1;
const CONTINUES = 2;

const ASCII_ROLES = new Uint8Array(128);
for (let code = 0; code < 128; code += 1) {
  const character = String.fromCharCode(code);
  if (/[A-Za-z0-9]/.test(character)) ASCII_ROLES[code] = STARTS;
}
for (const character of "'-.") ASCII_ROLES[character.charCodeAt(0)] = CONTINUES;

const LETTER_OR_DIGIT = /^[\p{L}\p{N}]$/u;

// The roles of the Basic Multilingual Plane, learnt one character at a time and kept, so the
// Unicode test runs at most once per distinct character. 0 means not yet learnt.
const learntRoles = new Uint8Array(0x10000);
const LEARNT = 4;

function roleOfNonAscii(code: number): number {
  const learnt = learntRoles[code];
  if (learnt !== 0) return learnt - LEARNT;
  const role =
    code === 0x2019 || code === 0x2018
      ? CONTINUES
      : LETTER_OR_DIGIT.test(String.fromCharCode(code))
        ? STARTS
        : SEPARATES;
  learntRoles[code] = role + LEARNT;
  return role;
}

function roleOfAstral(codePoint: number): number {
  return LETTER_OR_DIGIT.test(String.fromCodePoint(codePoint)) ? STARTS : SEPARATES;
}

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
    } else if (role === SEPARATES) inWord = false;
  }
  return words;
}

/** The word count of a document's content: the words of its plain text. */
export function countDocumentWords(markup: string): number {
  return countWords(plainText(markup));
}
