/**
 * A stored number: a JSON number, or text holding one; null reads as 0. Anything else, and
 * text that holds no number, counts as missing (undefined).
 */
export function storedNumber(value: unknown): number | undefined {
  if (value === null) return 0;
  if (typeof value === 'number') return Number.isFinite(value) ? value : undefined;
  if (typeof value !== 'string' || value.trim() === '') return undefined;
  const number = Number(value);
  return Number.isFinite(number) ? number : undefined;
}

/** A stored time, where 0 counts as missing like anything that is not a number. */
export function storedTime(value: unknown): number | undefined {
  const time = storedNumber(value);
  return time === 0 ? undefined : time;
}
