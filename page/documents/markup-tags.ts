/** A tag as the fast reader sees it: its lower-case name and where the markup goes on. */
export interface ScannedTag {
  readonly name: string;
  readonly end: number;
}

function isHtmlSpace(code: number): boolean {
  // Tab, line feed, form feed and space; carriage returns are gone before reading starts.
  return code === 9 || code === 10 || code === 12 || code === 32;
}

const SLASH = 47;
const EQUALS = 61;
const GREATER = 62;
const QUOTE = 34;
const APOSTROPHE = 39;

/** Where a run of characters for which `inside` holds ends. */
function skip(source: string, from: number, inside: (code: number) => boolean): number {
  let index = from;
  while (index < source.length && inside(source.charCodeAt(index))) index += 1;
  return index;
}

function endsName(code: number): boolean {
  return isHtmlSpace(code) || code === SLASH || code === GREATER;
}

/** Where an attribute value that starts at `from` ends, or -1 when the markup ends first. */
function skipValue(source: string, from: number): number {
  const code = source.charCodeAt(from);
  if (code === QUOTE || code === APOSTROPHE) {
    const close = source.indexOf(source[from], from + 1);
    return close === -1 ? -1 : close + 1;
  }
  return skip(source, from, (next) => !isHtmlSpace(next) && next !== GREATER);
}

/** Where the attributes of a tag end at its ">", or -1 when the markup ends inside the tag. */
function skipAttributes(source: string, from: number): number {
  let index = from;
  for (;;) {
    index = skip(source, index, (code) => isHtmlSpace(code) || code === SLASH);
    if (index >= source.length) return -1;
    if (source.charCodeAt(index) === GREATER) return index + 1;
    // An attribute name may begin with "=", which then belongs to the name.
    index = skip(source, index + 1, (code) => !endsName(code) && code !== EQUALS);
    index = skip(source, index, isHtmlSpace);
    if (source.charCodeAt(index) !== EQUALS) continue;
    index = skip(source, index + 1, isHtmlSpace);
    if (source.charCodeAt(index) === GREATER) return index + 1;
    if (index >= source.length) return -1;
    index = skipValue(source, index);
    if (index === -1 || index >= source.length) return -1;
  }
}

/**
 * Reads the tag whose name starts at `nameStart` (just after "<" or "</"), following the HTML
 * tokenizer: quoted attribute values may hold ">", and a "/" before ">" changes nothing for
 * the elements read here. Null when the markup ends inside the tag.
 */
export function scanTag(source: string, nameStart: number): ScannedTag | null {
  const nameEnd = skip(source, nameStart, (code) => !endsName(code));
  const end = skipAttributes(source, nameEnd);
  if (end === -1) return null;
  return { name: source.slice(nameStart, nameEnd).toLowerCase(), end };
}
