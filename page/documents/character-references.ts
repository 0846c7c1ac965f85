/** A character reference read from text: the characters it stands for and where text goes on. */
export interface ScannedReference {
  readonly text: string;
  readonly end: number;
}

// The references the editor and the markup sanitizer write. Others are legal HTML, but their
// rules (legacy forms without a semicolon, two thousand names) are left to the full parser.
const NAMED: Readonly<Record<string, string>> = {
  'amp;': '&',
  'lt;': '<',
  'gt;': '>',
  'quot;': '"',
  'apos;': "'",
  // A no-break space ends up as an ordinary space in plain text, and the two separate words
  // alike, so the reader turns it into one straight away.
  'nbsp;': ' ',
};

const ALPHANUMERIC = /[0-9A-Za-z]/;
const NUMERIC = /^#(?:([0-9]+)|[xX]([0-9A-Fa-f]+));/;

// Numbers that the HTML parser replaces or remaps: zero, surrogates, values beyond Unicode and
// the C1 controls, which it reads as Windows-1252.
function isRemapped(code: number): boolean {
  return (
    code === 0 ||
    code > 0x10ffff ||
    (code >= 0xd800 && code <= 0xdfff) ||
    (code >= 0x80 && code <= 0x9f)
  );
}

function numericReference(source: string, amp: number): ScannedReference | null {
  const match = NUMERIC.exec(source.slice(amp + 1, amp + 12));
  if (!match) return null;
  const code = match[1] !== undefined ? parseInt(match[1], 10) : parseInt(match[2], 16);
  if (isRemapped(code)) return null;
  return { text: String.fromCodePoint(code), end: amp + 1 + match[0].length };
}

const NAMED_ENTRIES = Object.entries(NAMED);

// Each name ends in ";", so a name that starts the text after "&" is the whole reference: no
// longer name can begin with it. The test runs on every "&" of a library, so it reads the
// markup in place rather than slicing it for a regular expression.
function namedReference(source: string, amp: number): ScannedReference | null {
  for (const [name, text] of NAMED_ENTRIES) {
    if (source.startsWith(name, amp + 1)) return { text, end: amp + 1 + name.length };
  }
  return null;
}

/**
 * Reads the "&" at `amp` in text. An "&" that starts no reference stays itself; the common
 * references are decoded; null means a reference the fast reader leaves to the full parser.
 */
export function scanReference(source: string, amp: number): ScannedReference | null {
  const next = source.charAt(amp + 1);
  // "&#" before anything but a digit or an x stays as it is written.
  if (next === '#' && !/[0-9xX]/.test(source.charAt(amp + 2))) return { text: '&', end: amp + 1 };
  if (next === '#') return numericReference(source, amp);
  if (ALPHANUMERIC.test(next)) return namedReference(source, amp);
  return { text: '&', end: amp + 1 };
}
