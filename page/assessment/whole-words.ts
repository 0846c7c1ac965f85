// Letters and digits of any script, with the combining marks that belong to them.
const WORD_CHARACTER = /^[\p{L}\p{N}\p{M}]$/u;
const DIGIT = /^\p{N}$/u;
// Characters that join two words into one, as in "don't", "o‘qish" and "well-known".
const JOINERS = new Set(["'", '\u2018', '\u2019', '-', '\u2010', '\u2011']);

const isWordCharacter = (character: string): boolean => WORD_CHARACTER.test(character);
const isDigit = (character: string): boolean => DIGIT.test(character);

// The whole character (a surrogate pair counts as one) that ends just before `index`, or ''.
function characterBefore(text: string, index: number): string {
  if (index <= 0) return '';
  const low = text.charCodeAt(index - 1);
  const pair = index >= 2 && low >= 0xdc00 && low <= 0xdfff;
  return text.slice(pair ? index - 2 : index - 1, index);
}

// The whole character that starts at `index`, or '' at the end of the text.
function characterAt(text: string, index: number): string {
  const codePoint = text.codePointAt(index);
  return codePoint === undefined ? '' : String.fromCodePoint(codePoint);
}

// Whether `joiner` between `left` and `right` makes one word of them: an apostrophe or hyphen
// between any two word characters, or a decimal point between two digits ("3.5").
function joins(left: string, joiner: string, right: string): boolean {
  if (!isWordCharacter(left) || !isWordCharacter(right)) return false;
  return JOINERS.has(joiner) || (joiner === '.' && isDigit(left) && isDigit(right));
}

// Whether the word that starts the stretch at `start` really began earlier in the text.
function runsOnBefore(text: string, start: number): boolean {
  const first = characterAt(text, start);
  const before = characterBefore(text, start);
  if (!isWordCharacter(first) || before === '') return false;
  return (
    isWordCharacter(before) || joins(characterBefore(text, start - before.length), before, first)
  );
}

// Whether the word that ends the stretch at `end` really goes on after it.
function runsOnAfter(text: string, end: number): boolean {
  const last = characterBefore(text, end);
  const after = characterAt(text, end);
  if (!isWordCharacter(last) || after === '') return false;
  return isWordCharacter(after) || joins(last, after, characterAt(text, end + after.length));
}

/**
 * Whether the stretch of `text` from `start` to `end` begins and ends at the edges of words.
 * Only an edge that is itself a letter or digit is checked, so a stretch that begins with a
 * space or ends with a full stop may stand next to anything there.
 */
export function standsAsWholeWords(text: string, start: number, end: number): boolean {
  return !runsOnBefore(text, start) && !runsOnAfter(text, end);
}

/**
 * Every place where `quote` occurs in `text` as whole words, in order, overlapping places
 * included. An occurrence that starts or ends inside a longer word is skipped: the quote "a"
 * stands in "a place" only before "place", never inside it, and "place" is not in "places".
 */
export function* wholeWordOccurrences(text: string, quote: string): Generator<number> {
  if (quote === '') return;
  for (let at = text.indexOf(quote); at !== -1; at = text.indexOf(quote, at + 1)) {
    if (standsAsWholeWords(text, at, at + quote.length)) yield at;
  }
}

/** The first place where `quote` occurs in `text` as whole words, or −1. */
export function firstWholeWordOccurrence(text: string, quote: string): number {
  for (const at of wholeWordOccurrences(text, quote)) return at;
  return -1;
}
