import type { PdfFontRole } from '../../assets/fonts/pdf-font-urls';
import type { PdfFonts } from './pdf-fonts';

/** The text roles layout asks for; each has a Latin font and a Cyrillic companion. */
export type TextRole = 'serif' | 'serifItalic' | 'serifBold' | 'sans' | 'sansBold';

/** A stretch of text set in one font. */
export interface FontRun {
  readonly font: PdfFontRole;
  readonly text: string;
}

const CYRILLIC_COMPANIONS: Readonly<Record<TextRole, PdfFontRole>> = {
  sans: 'cyrillicSans',
  sansBold: 'cyrillicSansBold',
  serif: 'cyrillicSerif',
  serifItalic: 'cyrillicSerif',
  serifBold: 'cyrillicSerifBold',
};

// Stand-ins for characters the Latin fonts lack. Uzbek Latin is often typed with the modifier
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

function substitute(character: string, codePoint: number): string {
  return SUBSTITUTES.get(codePoint) ?? (/^\s$/u.test(character) ? ' ' : '?');
}

/**
 * The text cut into runs of one font each: Cyrillic letters in the role's Cyrillic companion,
 * everything else in the role's own font, with a stand-in for what that font cannot show.
 */
export function fontRuns(fonts: PdfFonts, role: TextRole, text: string): FontRun[] {
  const runs: FontRun[] = [];
  let font: PdfFontRole | null = null;
  let pending = '';
  for (const character of text) {
    const codePoint = character.codePointAt(0)!;
    const next = isCyrillic(codePoint) ? CYRILLIC_COMPANIONS[role] : role;
    const shown =
      next !== role || fonts.covers(role, codePoint) ? character : substitute(character, codePoint);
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
