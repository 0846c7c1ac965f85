import type { MistakeOccurrence, MistakePattern } from './mistake-patterns';
import { quoteInContext, type QuoteInContext } from './sentence-context';

/** How many examples a pattern shows in the exports; the screen shows them all. */
export const EXPORTED_EXAMPLES = 3;

export interface PatternExample {
  readonly occurrence: MistakeOccurrence;
  /** The sentence around the quote; null when the assessed text no longer holds it. */
  readonly context: QuoteInContext | null;
}

/** Each occurrence with its sentence, newest first, one per draft and sentence. */
export function patternExamples(pattern: MistakePattern, limit = Infinity): PatternExample[] {
  const seen = new Set<string>();
  const examples: PatternExample[] = [];
  for (const occurrence of pattern.occurrences) {
    if (examples.length >= limit) break;
    const context = quoteInContext(occurrence.text, occurrence.quote);
    const sentence = context ? context.before + context.quote + context.after : occurrence.quote;
    const key = `${occurrence.docId}\u0000${sentence}`;
    if (seen.has(key)) continue;
    seen.add(key);
    examples.push({ occurrence, context });
  }
  return examples;
}

/** An example as one line of text, the quote in brackets, followed by its draft's title. */
export function exampleLine(example: PatternExample): string {
  const { context, occurrence } = example;
  const sentence = context
    ? `${context.before}[${context.quote}]${context.after}`
    : `[${occurrence.quote}]`;
  return `${sentence} (${occurrence.title})`;
}
