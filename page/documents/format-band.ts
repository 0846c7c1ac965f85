/**
 * A band with exactly one decimal: 7 reads "7.0", 6.5 stays "6.5" and 6.25 becomes "6.3".
 * Halves are judged on the decimal value the number was written as: 6.35 is stored in binary
 * just below 6.35, and rounding that stored value would give 6.3 where a reader expects 6.4.
 */
export function formatBand(band: number): string {
  const tenths = Math.round(Number((band * 10).toPrecision(12)));
  return (tenths / 10).toFixed(1);
}
