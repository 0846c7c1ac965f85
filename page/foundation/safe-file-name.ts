const FALLBACK_NAME = 'Inkharbor Writer';
const LONGEST_NAME = 90;

// Characters that no desktop file system accepts in a name, and the control characters.
const FORBIDDEN_RUN = /[<>:"/\\|?*\u0000-\u001f]+/g;
const WHITESPACE_RUN = /\s+/g;

/** Turns a document title into a name that every desktop file system accepts. */
export function safeFileName(name: string): string {
  const spaced = name.replace(FORBIDDEN_RUN, ' ').replace(WHITESPACE_RUN, ' ').trim();
  // Counting code points keeps a character outside the basic plane from being cut in half.
  const kept = Array.from(spaced).slice(0, LONGEST_NAME).join('');
  return kept || FALLBACK_NAME;
}
