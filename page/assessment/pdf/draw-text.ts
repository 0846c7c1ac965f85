import {
  beginText,
  endText,
  popGraphicsState,
  pushGraphicsState,
  setFillingColor,
  setFontAndSize,
  setTextMatrix,
  showText,
  type PDFFont,
  type PDFName,
  type PDFOperator,
  type PDFPage,
} from 'pdf-lib';
import { colour } from './colour';
import { fontRuns, type TextRole } from './font-runs';
import type { PdfFonts } from './pdf-fonts';

export interface TextStyle {
  readonly role: TextRole;
  readonly size: number;
  readonly colour: string;
}

// Each font gets one resource name per page. The writer's own text drawing adds a new name to
// the page on every call that names a font, which for a report meant thousands of names and a
// good share of the time spent writing it.
const fontNames = new WeakMap<PDFPage, Map<PDFFont, PDFName>>();

function fontName(page: PDFPage, font: PDFFont): PDFName {
  let names = fontNames.get(page);
  if (!names) {
    names = new Map();
    fontNames.set(page, names);
  }
  let name = names.get(font);
  if (!name) {
    name = page.node.newFontDictionary(font.name, font.ref);
    names.set(font, name);
  }
  return name;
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
  const operators: PDFOperator[] = [
    pushGraphicsState(),
    beginText(),
    setFillingColor(colour(style.colour)),
  ];
  let at = x;
  for (const run of fontRuns(fonts, style.role, text)) {
    const font = fonts.font(run.font);
    operators.push(
      setFontAndSize(fontName(page, font), style.size),
      setTextMatrix(1, 0, 0, 1, at, y),
      showText(font.encodeText(run.text)),
    );
    at += fonts.width(run.font, run.text, style.size);
  }
  operators.push(endText(), popGraphicsState());
  page.pushOperators(...operators);
  return at - x;
}
