import { rgb, type RGB } from 'pdf-lib';

/** A "#rrggbb" colour in the form the PDF writer draws with. */
export function colour(hex: string): RGB {
  const value = Number.parseInt(hex.slice(1), 16);
  return rgb(((value >> 16) & 255) / 255, ((value >> 8) & 255) / 255, (value & 255) / 255);
}
