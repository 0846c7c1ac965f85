import type { PDFPage } from 'pdf-lib';
import { colour } from './colour';
import { fontRuns, type TextRole } from './font-runs';
import type { PdfFonts } from './pdf-fonts';

export interface TextStyle {
  readonly role: TextRole;
  readonly size: number;
  readonly colour: string;
}

/** Draws a one-line text from its baseline's left end, run after run; answers its width. */
export function drawText(
  page: PDFPage,
  fonts: PdfFonts,
  text: string,
  style: TextStyle,
  x: number,
  y: number,
): number {
  let at = x;
  const color = colour(style.colour);
  for (const run of fontRuns(fonts, style.role, text)) {
    page.drawText(run.text, { x: at, y, size: style.size, font: fonts.font(run.font), color });
    at += fonts.width(run.font, run.text, style.size);
  }
  return at - x;
}
