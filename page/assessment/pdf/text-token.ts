import type { TextRole } from './font-runs';

/** A stretch of text with one style, as the line breaker takes it. */
export interface TextToken {
  readonly text: string;
  readonly role: TextRole;
  readonly size: number;
  readonly colour: string;
  readonly underline?: boolean;
  /** An issue colour laid behind the text. */
  readonly mark?: string;
  /** Set as a raised, smaller number after a marked passage. */
  readonly sup?: boolean;
}

/** Superscripts are set at this share of their token's size. */
export const SUPERSCRIPT_SCALE = 0.62;
/** How far a superscript's baseline is raised, as a share of its token's size. */
export const SUPERSCRIPT_RISE = 0.42;
