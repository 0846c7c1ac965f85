import type { PdfFace } from '../../assets/fonts/pdf-font-urls';
import type { PdfFonts } from './pdf-fonts';

/** The text roles layout asks for; each has a Latin font and a Cyrillic companion. */
export type TextRole = 'serif' | 'serifItalic' | 'serifBold' | 'sans' | 'sansBold';

/** A stretch of text set in one font. */
export interface FontRun {
  readonly font: PdfFace;
  readonly text: string;
}

// The faces of each role, in the order they are tried: the role's font and its Latin extension,
// and the Cyrillic companion with its extension (and, for the serif, a wider Cyrillic serif for
// the letters Literata lacks). A Cyrillic letter tries the Cyrillic faces first.
const LATIN_FACES: Readonly<Record<TextRole, readonly PdfFace[]>> = {
  sans: ['sans', 'sansLatinExt'],
  sansBold: ['sansBold', 'sansBoldLatinExt'],
  serif: ['serif', 'serifLatinExt'],
  serifItalic: ['serifItalic', 'serifItalicLatinExt'],
  serifBold: ['serifBold', 'serifBoldLatinExt'],
};

const CYRILLIC_FACES: Readonly<Record<TextRole, readonly PdfFace[]>> = {
  sans: ['cyrillicSans', 'cyrillicSansExt'],
  sansBold: ['cyrillicSansBold', 'cyrillicSansBoldExt'],
  serif: ['cyrillicSerif', 'cyrillicSerifExt', 'cyrillicSerifWide'],
  serifItalic: ['cyrillicSerif', 'cyrillicSerifExt', 'cyrillicSerifWide'],
  serifBold: ['cyrillicSerifBold', 'cyrillicSerifBoldExt', 'cyrillicSerifBoldWide'],
};

// Stand-ins for characters no face of the role has. Uzbek Latin is often typed with the modifier
// letters U+02BB and U+02BC, which read the same as the quotation marks the fonts do have.
const SUBSTITUTES: ReadonlyMap<number, string> = new Map([
  [0x2003, ' '],
  [0x00a0, ' '],
  [0x2009, ' '],
  [0x02bb, '\u2018'],
  [0x02bc, '\u2019'],
  [0x2212, '-'],
]);

function isCyrillic(codePoint: number): boolean {
  return codePoint >= 0x0400 && codePoint <= 0x04ff;
}

// A character no face has is never left out: it becomes its stand-in, or a visible "?".
function substitute(character: string, codePoint: number): string {
  return SUBSTITUTES.get(codePoint) ?? (/^\s$/u.test(character) ? ' ' : '?');
}

function faceIn(fonts: PdfFonts, faces: readonly PdfFace[], codePoint: number): PdfFace | null {
  for (const face of faces) if (fonts.covers(face, codePoint)) return face;
  return null;
}

function faceFor(fonts: PdfFonts, role: TextRole, codePoint: number): PdfFace | null {
  const latin = LATIN_FACES[role];
  const cyrillic = CYRILLIC_FACES[role];
  return isCyrillic(codePoint)
    ? (faceIn(fonts, cyrillic, codePoint) ?? faceIn(fonts, latin, codePoint))
    : (faceIn(fonts, latin, codePoint) ?? faceIn(fonts, cyrillic, codePoint));
}

/**
 * The text cut into runs of one font each: every character in the first face of the role that
 * has it (Cyrillic letters trying the Cyrillic faces first), and a stand-in, set in the role's
 * own font, for a character none of them has.
 */
export function fontRuns(fonts: PdfFonts, role: TextRole, text: string): FontRun[] {
  const runs: FontRun[] = [];
  let font: PdfFace | null = null;
  let pending = '';
  for (const character of text) {
    const codePoint = character.codePointAt(0)!;
    const found = faceFor(fonts, role, codePoint);
    const next = found ?? role;
    const shown = found ? character : substitute(character, codePoint);
    if (next !== font && pending !== '') {
      runs.push({ font: font!, text: pending });
      pending = '';
    }
    font = next;
    pending += shown;
  }
  if (pending !== '') runs.push({ font: font!, text: pending });
  return runs;
}

/** The width of a text at a size, over all its runs. */
export function textWidth(fonts: PdfFonts, role: TextRole, text: string, size: number): number {
  return fontRuns(fonts, role, text).reduce(
    (sum, run) => sum + fonts.width(run.font, run.text, size),
    0,
  );
}
