// Uzbek Latin writes o‘, g‘ and the glottal stop with marks that few keyboards type: people use
// the ASCII apostrophe, the backtick, the modifier letters ʻ and ʼ or the curly quotes, all for
// the same letter. Searching compares them as one mark.
const APOSTROPHES = /['`\u02bb\u02bc\u2018\u2019]/g;

/**
 * A text as searching compares it: in lower case, with every apostrophe-like mark made the same,
 * so "o'tish" finds "O‘tish" and "g`oya" finds "G‘oya".
 */
export function searchForm(text: string): string {
  return text.toLowerCase().replace(APOSTROPHES, "'");
}
