/** A JSON object as it arrives: any members, none of them trusted yet. */
export type RawObject = Readonly<Record<string, unknown>>;

export function isRawObject(value: unknown): value is RawObject {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** A member counts as present when it exists and is not null. */
export function isPresent(value: unknown): boolean {
  return value !== undefined && value !== null;
}

const DECIMAL = /^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/i;

/**
 * The number a value stands for: a number stays, text is read as a decimal number (empty text
 * is 0, anything unreadable NaN), true is 1, false and null are 0, and anything else is NaN.
 */
export function numberOf(value: unknown): number {
  if (typeof value === 'number') return value;
  if (typeof value === 'boolean') return value ? 1 : 0;
  if (value === null) return 0;
  if (typeof value !== 'string') return Number.NaN;
  const text = value.trim();
  if (text === '') return 0;
  return DECIMAL.test(text) ? Number(text) : Number.NaN;
}

/** The number of a present member that reads as one; otherwise the fallback. */
export function numberOr(value: unknown, fallback: number): number {
  if (!isPresent(value)) return fallback;
  const number = numberOf(value);
  return Number.isNaN(number) ? fallback : number;
}

/** Text stays text; numbers and booleans become their JSON form; anything else has no text. */
export function textOf(value: unknown): string | undefined {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' || typeof value === 'boolean') return JSON.stringify(value);
  return undefined;
}

/** The elements of a list that are text with at least one character that is not a space. */
export function nonBlankTexts(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return value.filter((item): item is string => typeof item === 'string' && item.trim() !== '');
}

/**
 * The elements of a raw list that are objects, in their order. Anything else in the list (null,
 * text, numbers) describes nothing and is skipped; a value that is not a list counts as empty.
 */
export function rawObjects(value: unknown): RawObject[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isRawObject);
}
