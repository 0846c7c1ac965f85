import { rgb, type RGB } from 'pdf-lib';

const known = new Map<string, RGB>();

/** A "#rrggbb" colour in the form the PDF writer draws with. */
export function colour(hex: string): RGB {
  let value = known.get(hex);
  if (!value) {
    const bits = Number.parseInt(hex.slice(1), 16);
    value = rgb(((bits >> 16) & 255) / 255, ((bits >> 8) & 255) / 255, (bits & 255) / 255);
    known.set(hex, value);
  }
  return value;
}
