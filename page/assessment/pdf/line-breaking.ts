import { SUPERSCRIPT_SCALE, type TextToken } from './text-token';

/** A word or a single space of one token, measured. */
export interface Piece extends TextToken {
  readonly width: number;
  readonly space: boolean;
}

export type Line = readonly Piece[];

/** The width of a token's text at its own size (superscripts already at their smaller size). */
export type MeasureToken = (token: TextToken) => number;

const WHITE_SPACE_RUN = /(\s+)/u;

function splitToken(token: TextToken, measure: MeasureToken): Piece[] {
  return token.text
    .split(WHITE_SPACE_RUN)
    .filter((part) => part !== '')
    .map((part) => {
      const space = /^\s/u.test(part);
      const piece = { ...token, text: space ? ' ' : part };
      return { ...piece, width: measure(piece), space };
    });
}

function withoutTrailingSpaces(line: Piece[]): Piece[] {
  let end = line.length;
  while (end > 0 && line[end - 1].space) end -= 1;
  return line.slice(0, end);
}

/**
 * Tokens broken into lines no wider than `width`. Words never split: a word wider than the
 * whole width stands alone on its line. Spaces at the start and end of a line are dropped.
 */
export function lines(tokens: readonly TextToken[], width: number, measure: MeasureToken): Line[] {
  const closed: Line[] = [];
  let line: Piece[] = [];
  let lineWidth = 0;
  for (const piece of tokens.flatMap((token) => splitToken(token, measure))) {
    if (piece.space && line.length === 0) continue;
    if (!piece.space && line.length > 0 && lineWidth + piece.width > width) {
      closed.push(withoutTrailingSpaces(line));
      line = [];
      lineWidth = 0;
    }
    line.push(piece);
    lineWidth += piece.width;
  }
  if (line.length > 0) closed.push(withoutTrailingSpaces(line));
  return closed;
}

/** The width of a line as laid out. */
export function lineWidth(line: Line): number {
  return line.reduce((sum, piece) => sum + piece.width, 0);
}

/** The size a piece's glyphs are set at. */
export function glyphSize(token: TextToken): number {
  return token.sup ? token.size * SUPERSCRIPT_SCALE : token.size;
}
