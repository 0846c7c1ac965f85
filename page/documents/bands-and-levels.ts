import type { Catalog } from '../i18n/catalog-types';
import { messages } from '../i18n/current';

/** The CEFR levels from lowest to highest; a level's position in this list is 1 to 6. */
export const cefrLevels = ['A1', 'A2', 'B1', 'B2', 'C1', 'C2'] as const;

export type CefrLevel = (typeof cefrLevels)[number];

export function isCefrLevel(value: unknown): value is CefrLevel {
  return typeof value === 'string' && (cefrLevels as readonly string[]).includes(value);
}

/** The position of a level counted from 1 (A1) to 6 (C2), or 0 for anything else. */
export function levelPosition(level: unknown): number {
  return isCefrLevel(level) ? cefrLevels.indexOf(level) + 1 : 0;
}

/** The name of a level, such as "Upper intermediate" for B2; null for anything else. */
export function levelName(level: unknown, m: Catalog = messages()): string | null {
  return isCefrLevel(level) ? m.levels[level] : null;
}

type BandNumber = keyof Catalog['bands'];

/**
 * The descriptor of a band, looked up by its whole-number part ("Competent user" for 6.5);
 * null for a value outside 0 to 9.
 */
export function bandName(band: number, m: Catalog = messages()): string | null {
  const whole = Math.trunc(band);
  if (!(whole >= 0 && whole <= 9)) return null;
  return m.bands[whole as BandNumber];
}
