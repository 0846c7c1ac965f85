import type { PaperRecord } from './document-record';

type PaperClock = Pick<PaperRecord, 'startedAt' | 'minutes' | 'endedAt'>;

/**
 * The moment the paper's time runs out, or null for an untimed paper. The clock is the wall
 * clock from the start, so the time left is the same whether the app stayed open, was closed
 * or crashed in between.
 */
export function paperDeadline(paper: PaperClock): number | null {
  return paper.minutes > 0 ? paper.startedAt + paper.minutes * 60_000 : null;
}

/**
 * When the paper ended: when the writer finished it, or when its time ran out, even if that
 * happened while the app was closed. Null while it still runs.
 */
export function paperEndedAt(paper: PaperClock, now: number): number | null {
  if (paper.endedAt !== null) return paper.endedAt;
  const deadline = paperDeadline(paper);
  return deadline !== null && now >= deadline ? deadline : null;
}

/** Whether the paper is over, and every task of it is read-only. */
export function isPaperOver(paper: PaperClock, now: number): boolean {
  return paperEndedAt(paper, now) !== null;
}

/**
 * The seconds the writer has used: from the start to the end, or to now while the paper runs.
 * Never more than the time allowed, and a wall clock set back before the start counts as no
 * time used.
 */
export function paperSecondsUsed(paper: PaperClock, now: number): number {
  const until = Math.min(paperEndedAt(paper, now) ?? now, paperDeadline(paper) ?? Infinity);
  return Math.max(0, (until - paper.startedAt) / 1000);
}

/** The seconds left on the clock, never below zero; null for an untimed paper. */
export function paperSecondsLeft(paper: PaperClock, now: number): number | null {
  if (paper.minutes <= 0) return null;
  return Math.max(0, paper.minutes * 60 - paperSecondsUsed(paper, now));
}
