import { firstWholeWordOccurrence } from '../assessment/whole-words';

/** A quote in the sentence it was found in, split so the quote can be marked. */
export interface QuoteInContext {
  readonly before: string;
  readonly quote: string;
  readonly after: string;
}

const SENTENCE_END = /[.!?…]["”’)\]]*\s+|\n+/g;

function sentenceStart(text: string, at: number): number {
  let start = 0;
  for (const match of text.slice(0, at).matchAll(SENTENCE_END)) {
    start = match.index + match[0].length;
  }
  return start;
}

function sentenceEnd(text: string, from: number): number {
  SENTENCE_END.lastIndex = 0;
  const rest = text.slice(from);
  const match = new RegExp(SENTENCE_END.source).exec(rest);
  if (!match) return text.length;
  // The sentence keeps its own closing mark but not the space or line break after it.
  return from + match.index + match[0].trimEnd().length;
}

/**
 * The sentence of the assessed text that holds the quote, with the quote at its first
 * whole-word place. Null when the text does not hold the quote.
 */
export function quoteInContext(text: string, quote: string): QuoteInContext | null {
  if (quote === '') return null;
  const at = firstWholeWordOccurrence(text, quote);
  if (at === -1) return null;
  const end = at + quote.length;
  return {
    before: text.slice(sentenceStart(text, at), at).trimStart(),
    quote: text.slice(at, end),
    after: text.slice(end, sentenceEnd(text, end)),
  };
}
