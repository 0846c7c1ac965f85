import type { PDFDocument, PDFPage } from 'pdf-lib';
import { colour } from './colour';
import { drawText, type TextStyle } from './draw-text';
import { textWidth } from './font-runs';
import {
  COLUMN_BOTTOM,
  COLUMN_TOP,
  COLUMN_WIDTH,
  COLUMN_X,
  PAGE_HEIGHT,
  PAGE_WIDTH,
} from './geometry';
import { glyphSize, lineWidth, lines, type Line, type Piece } from './line-breaking';
import { palette } from './palette';
import type { PdfFonts } from './pdf-fonts';
import { SUPERSCRIPT_RISE, type TextToken } from './text-token';

export interface ParagraphOptions {
  readonly leading: number;
  readonly x?: number;
  readonly width?: number;
  readonly align?: 'left' | 'centre';
  /** Told where the paragraph stopped on a page it leaves for the next one. */
  readonly onPageBreak?: (lastLineEnd: number) => void;
}

export type TextOptions = Partial<ParagraphOptions>;

const MARK_OPACITY = 0.16;
const MARK_LINE_OPACITY = 0.85;

function sameTextStyle(a: Piece, b: Piece): boolean {
  return a.role === b.role && a.size === b.size && a.colour === b.colour && !a.sup === !b.sup;
}

// Neighbouring pieces set alike are drawn as one text: the font kit shapes every text it is
// given from scratch, and a call per word made shaping most of the time a report takes. Widths
// add up word by word, so the joined text lands exactly where the pieces would have.
function sameStyleStretches(line: Line): Piece[][] {
  const stretches: Piece[][] = [];
  for (const piece of line) {
    const last = stretches[stretches.length - 1];
    if (last && sameTextStyle(last[0], piece)) last.push(piece);
    else stretches.push([piece]);
  }
  return stretches;
}

/**
 * Lays content down the text column page after page. `y` is the cursor: the height where the
 * next block hangs from. No line is ever set below the column's lowest position; a line that
 * would be starts a new page.
 */
export class PageWriter {
  readonly pages: PDFPage[] = [];
  y = COLUMN_TOP;

  constructor(
    readonly document: PDFDocument,
    readonly fonts: PdfFonts,
  ) {
    this.newPage();
  }

  get page(): PDFPage {
    return this.pages[this.pages.length - 1];
  }

  newPage(): void {
    this.pages.push(this.document.addPage([PAGE_WIDTH, PAGE_HEIGHT]));
    this.y = COLUMN_TOP;
  }

  /** Starts a new page unless `height` more fits above the column's lower limit. */
  ensure(height: number): void {
    if (this.y - height < COLUMN_BOTTOM) this.newPage();
  }

  gap(height: number): void {
    this.y -= height;
  }

  /** A hairline across the column at the cursor. */
  rule(): void {
    this.page.drawLine({
      start: { x: COLUMN_X, y: this.y },
      end: { x: COLUMN_X + COLUMN_WIDTH, y: this.y },
      thickness: 0.7,
      color: colour(palette.line),
    });
  }

  /** Draws one line of text at a baseline without moving the cursor; answers its width. */
  draw(text: string, style: TextStyle, x: number, baseline: number): number {
    return drawText(this.page, this.fonts, text, style, x, baseline);
  }

  /** The same on a page other than the current one, as the footers need. */
  drawOn(page: PDFPage, text: string, style: TextStyle, x: number, baseline: number): number {
    return drawText(page, this.fonts, text, style, x, baseline);
  }

  width(text: string, style: TextStyle): number {
    return textWidth(this.fonts, style.role, text, style.size);
  }

  /** How many lines a one-style text takes in a width. */
  lineCount(text: string, style: TextStyle, width: number): number {
    return lines([{ text, ...style }], width, this.measure).length;
  }

  /** One token, laid out as a paragraph; the leading defaults to 1.45 times the size. */
  text(text: string, style: TextStyle, options: TextOptions = {}): void {
    const leading = options.leading ?? style.size * 1.45;
    this.paragraph([{ text, ...style }], { ...options, leading });
  }

  /** Tokens broken into lines and set one line after another from the cursor down. */
  paragraph(tokens: readonly TextToken[], options: ParagraphOptions): void {
    const x = options.x ?? COLUMN_X;
    const width = options.width ?? COLUMN_WIDTH;
    for (const [index, line] of lines(tokens, width, this.measure).entries()) {
      if (this.y - options.leading < COLUMN_BOTTOM) {
        if (index > 0) options.onPageBreak?.(this.y);
        this.newPage();
      }
      const baseline = this.y - 0.78 * options.leading;
      const start = options.align === 'centre' ? x + (width - lineWidth(line)) / 2 : x;
      this.setLine(line, start, baseline);
      this.y -= options.leading;
    }
  }

  private readonly measure = (token: TextToken): number =>
    textWidth(this.fonts, token.role, token.text, glyphSize(token));

  private setLine(line: Line, x: number, baseline: number): void {
    this.markLine(line, x, baseline);
    let at = x;
    for (const stretch of sameStyleStretches(line)) {
      const first = stretch[0];
      const rise = first.sup ? first.size * SUPERSCRIPT_RISE : 0;
      const style = { role: first.role, size: glyphSize(first), colour: first.colour };
      this.draw(stretch.map((piece) => piece.text).join(''), style, at, baseline + rise);
      for (const piece of stretch) {
        if (piece.underline) this.underline(piece, at, baseline);
        at += piece.width;
      }
    }
  }

  // Marked words and the marked spaces between them share one tinted rectangle: rectangles of
  // their own would overlap where they meet and show darker seams through the mark.
  private markLine(line: Line, x: number, baseline: number): void {
    let at = x;
    const runs: { mark: string; size: number; start: number; end: number }[] = [];
    let previous: Piece | null = null;
    for (const piece of line) {
      if (piece.mark) {
        const last = runs[runs.length - 1];
        if (previous?.mark === piece.mark && last) last.end = at + piece.width;
        else runs.push({ mark: piece.mark, size: piece.size, start: at, end: at + piece.width });
        if (!piece.space) this.markUnderline(piece, at, baseline);
      }
      previous = piece;
      at += piece.width;
    }
    for (const run of runs) this.markBackground(run.mark, run.size, run.start, run.end, baseline);
  }

  private markBackground(
    mark: string,
    size: number,
    start: number,
    end: number,
    baseline: number,
  ): void {
    this.page.drawRectangle({
      x: start - 0.6,
      y: baseline - 0.28 * size,
      width: end - start + 1.2,
      height: 1.22 * size,
      color: colour(mark),
      opacity: MARK_OPACITY,
    });
  }

  private markUnderline(piece: Piece, x: number, baseline: number): void {
    const y = baseline - 0.22 * piece.size;
    this.page.drawLine({
      start: { x, y },
      end: { x: x + piece.width, y },
      thickness: 0.9,
      color: colour(piece.mark!),
      opacity: MARK_LINE_OPACITY,
    });
  }

  private underline(piece: Piece, x: number, baseline: number): void {
    const y = baseline - 1.6;
    this.page.drawLine({
      start: { x, y },
      end: { x: x + piece.width, y },
      thickness: 0.6,
      color: colour(piece.colour),
    });
  }
}
