import { textWidth, type TextRole } from './font-runs';
import type { PdfFonts } from './pdf-fonts';

export interface FittedText {
  readonly text: string;
  readonly size: number;
}

const SIZE_STEP = 0.5;
const ELLIPSIS = '\u2026';

/**
 * A one-line text made to fit a width: first set smaller, down to the least size allowed, then
 * shortened by two characters at a time (the ellipsis, once added, counting as one of them)
 * with an ellipsis at the end. A text of four characters or fewer is left whole.
 */
export function fitText(
  fonts: PdfFonts,
  role: TextRole,
  text: string,
  size: number,
  maxWidth: number,
  minSize: number,
): FittedText {
  const tooWide = (candidate: string, at: number): boolean =>
    textWidth(fonts, role, candidate, at) > maxWidth;
  let fittedSize = size;
  while (fittedSize > minSize && tooWide(text, fittedSize)) fittedSize -= SIZE_STEP;
  let fitted = text;
  while (Array.from(fitted).length > 4 && tooWide(fitted, fittedSize)) {
    fitted = Array.from(fitted).slice(0, -2).join('').trimEnd() + ELLIPSIS;
  }
  return { text: fitted, size: fittedSize };
}
