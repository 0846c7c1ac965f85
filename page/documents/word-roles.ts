/**
 * What a character can do in a word: start one (letters and digits of any script), only
 * continue one (apostrophes, single quotation marks, hyphen and full stop), or separate words.
 * Separators are told apart when they are whitespace or NUL, which markup treats specially.
 */
export const SEPARATES = 0;
export const STARTS = 1;
export const CONTINUES = 2;
export const SPACE = 3;
export const NUL = 4;

const WHITESPACE = /\s/;
const LETTER_OR_DIGIT = /^[\p{L}\p{N}]$/u;

function roleOfCharacter(character: string): number {
  if (LETTER_OR_DIGIT.test(character)) return STARTS;
  if (character === '\0') return NUL;
  if ("'-.\u2018\u2019".includes(character)) return CONTINUES;
  return WHITESPACE.test(character) ? SPACE : SEPARATES;
}

/** The roles of the ASCII characters, by code. */
export const ASCII_ROLES = new Uint8Array(128).map((_, code) =>
  roleOfCharacter(String.fromCharCode(code)),
);

// The roles of the Basic Multilingual Plane, learnt one character at a time and kept, so the
// Unicode tests run at most once per distinct character. 0 means not yet learnt.
const learntRoles = new Uint8Array(0x10000);
const LEARNT = 8;

/** The role of a character of the Basic Multilingual Plane beyond ASCII. */
export function roleOfNonAscii(code: number): number {
  const learnt = learntRoles[code];
  if (learnt !== 0) return learnt - LEARNT;
  const role = roleOfCharacter(String.fromCharCode(code));
  learntRoles[code] = role + LEARNT;
  return role;
}

/** The role of a character beyond the Basic Multilingual Plane. */
export function roleOfAstral(codePoint: number): number {
  return LETTER_OR_DIGIT.test(String.fromCodePoint(codePoint)) ? STARTS : SEPARATES;
}

/** The role of a code point that may lie anywhere. */
export function roleOfCodePoint(codePoint: number): number {
  if (codePoint < 128) return ASCII_ROLES[codePoint];
  return codePoint > 0xffff ? roleOfAstral(codePoint) : roleOfNonAscii(codePoint);
}
