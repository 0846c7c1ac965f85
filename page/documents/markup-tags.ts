/**
 * Reads tags for the fast readers of markup. It runs once per tag over whole libraries, so it
 * keeps to plain loops over character codes: no callbacks, no record and no string per tag.
 * A tag is answered by the code of its name (see `tagCode`); where the markup goes on after it
 * is `tagEnd`.
 */

const TAB = 9;
const LINE_FEED = 10;
const FORM_FEED = 12;
const SPACE = 32;
const SLASH = 47;
const EXCLAMATION = 33;
const QUESTION = 63;
const EQUALS = 61;
const GREATER = 62;
const QUOTE = 34;
const APOSTROPHE = 39;

function isHtmlSpace(code: number): boolean {
  // Tab, line feed, form feed and space. The readers leave carriage returns in the markup: in a
  // tag's name one makes the tag unknown, and elsewhere in a tag it changes nothing they use.
  return code === TAB || code === LINE_FEED || code === FORM_FEED || code === SPACE;
}

function endsName(code: number): boolean {
  return isHtmlSpace(code) || code === SLASH || code === GREATER;
}

/** Whether a character may begin a tag's name. */
export function isAsciiLetter(code: number): boolean {
  return (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
}

/**
 * Whether a "<" that starts no tag is text. It is before anything but a letter, except for the
 * openings of comments, declarations and odd end tags, which are left to the full parser.
 */
export function isTextLess(next: number): boolean {
  return next !== SLASH && next !== EXCLAMATION && next !== QUESTION;
}

/** Where the markup goes on after the tag `scanTag` read last. */
export let tagEnd = 0;

/** The code of a name no element the reader knows can have. */
export const UNKNOWN_TAG = 0;

// Names are coded as numbers in base 37, a letter or digit a place, case folded. Ten places
// stay below 2^53, which covers every name the reader knows ("blockquote" is the longest).
const LONGEST_CODED_NAME = 10;

function placeValue(code: number): number {
  if (code >= 97 && code <= 122) return code - 96;
  if (code >= 65 && code <= 90) return code - 64;
  if (code >= 48 && code <= 57) return code - 48 + 27;
  return -1;
}

/** The code of an element name, as `scanTag` answers it for a tag of that name. */
export function tagCode(name: string): number {
  let code = 0;
  for (let index = 0; index < name.length; index += 1)
    code = code * 37 + placeValue(name.charCodeAt(index));
  return code;
}

function skipSpaces(source: string, from: number): number {
  let index = from;
  while (index < source.length && isHtmlSpace(source.charCodeAt(index))) index += 1;
  return index;
}

/** Where an attribute value that starts at `from` ends, or -1 when the markup ends first. */
function skipValue(source: string, from: number): number {
  const code = source.charCodeAt(from);
  if (code === QUOTE || code === APOSTROPHE) {
    const close = source.indexOf(source[from], from + 1);
    return close === -1 ? -1 : close + 1;
  }
  let index = from;
  while (index < source.length) {
    const next = source.charCodeAt(index);
    if (isHtmlSpace(next) || next === GREATER) break;
    index += 1;
  }
  return index;
}

/** Where the attributes of a tag end at its ">", or -1 when the markup ends inside the tag. */
function skipAttributes(source: string, from: number): number {
  let index = from;
  for (;;) {
    while (index < source.length) {
      const code = source.charCodeAt(index);
      if (!isHtmlSpace(code) && code !== SLASH) break;
      index += 1;
    }
    if (index >= source.length) return -1;
    if (source.charCodeAt(index) === GREATER) return index + 1;
    // An attribute name may begin with "=", which then belongs to the name.
    index += 1;
    while (index < source.length) {
      const code = source.charCodeAt(index);
      if (endsName(code) || code === EQUALS) break;
      index += 1;
    }
    index = skipSpaces(source, index);
    if (source.charCodeAt(index) !== EQUALS) continue;
    index = skipSpaces(source, index + 1);
    if (source.charCodeAt(index) === GREATER) return index + 1;
    if (index >= source.length) return -1;
    index = skipValue(source, index);
    if (index === -1 || index >= source.length) return -1;
  }
}

/**
 * Reads the tag whose name starts at `nameStart` (just after "<" or "</"), following the HTML
 * tokenizer: quoted attribute values may hold ">", and a "/" before ">" changes nothing for
 * the elements read here. Answers the code of the name (`UNKNOWN_TAG` for a name no known
 * element has) and sets `tagEnd`; -1 when the markup ends inside the tag.
 */
export function scanTag(source: string, nameStart: number): number {
  let nameEnd = nameStart;
  let code = 0;
  let known = true;
  // Letters and digits go into the code; anything else either ends the name or makes it one
  // that no element the reader knows has. The common case is tested first.
  for (;;) {
    const character = source.charCodeAt(nameEnd);
    const place = placeValue(character);
    if (place !== -1) code = code * 37 + place;
    else if (nameEnd >= source.length || endsName(character)) break;
    else known = false;
    nameEnd += 1;
  }
  if (!known || nameEnd - nameStart > LONGEST_CODED_NAME) code = UNKNOWN_TAG;
  // Most tags the editor writes carry no attributes: "<p>", "</strong>".
  const end =
    source.charCodeAt(nameEnd) === GREATER ? nameEnd + 1 : skipAttributes(source, nameEnd);
  if (end === -1) return -1;
  tagEnd = end;
  return code;
}
