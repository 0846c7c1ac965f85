/** No text shorter than this is worth an examiner's time, whatever the format. */
export const SHORTEST_SENDABLE = 30;

/**
 * The fewest words the dialog sends for a format: three tenths of the format's minimum (halves
 * rounded up), never under thirty. A format without a minimum needs thirty.
 */
export function sendingMinimum(minWords: number): number {
  if (minWords === 0) return SHORTEST_SENDABLE;
  return Math.max(SHORTEST_SENDABLE, Math.round(minWords * 0.3));
}

/** What the word line under the fields says: a plain count, enough, or short of the format. */
export type WordLineKind = 'plain' | 'enough' | 'short';

export function wordLineKind(count: number, minWords: number): WordLineKind {
  if (minWords === 0) return 'plain';
  return count >= minWords ? 'enough' : 'short';
}

export function canSend(count: number, minWords: number): boolean {
  return count >= sendingMinimum(minWords);
}
