// The PDF report embeds static faces: a PDF writer subsets fixed outlines, not variable ones.
// The files come from the static font packages; importing them with `?url` makes the build copy
// each into /assets/ under a content-hashed name and gives us that name here.
import figtreeLatin400 from '@fontsource/figtree/files/figtree-latin-400-normal.woff?url';
import figtreeLatin600 from '@fontsource/figtree/files/figtree-latin-600-normal.woff?url';
import figtreeLatinExt400 from '@fontsource/figtree/files/figtree-latin-ext-400-normal.woff?url';
import figtreeLatinExt600 from '@fontsource/figtree/files/figtree-latin-ext-600-normal.woff?url';
import frauncesLatin400Italic from '@fontsource/fraunces/files/fraunces-latin-400-italic.woff?url';
import frauncesLatin400 from '@fontsource/fraunces/files/fraunces-latin-400-normal.woff?url';
import frauncesLatin600 from '@fontsource/fraunces/files/fraunces-latin-600-normal.woff?url';
import frauncesLatinExt400Italic from '@fontsource/fraunces/files/fraunces-latin-ext-400-italic.woff?url';
import frauncesLatinExt400 from '@fontsource/fraunces/files/fraunces-latin-ext-400-normal.woff?url';
import frauncesLatinExt600 from '@fontsource/fraunces/files/fraunces-latin-ext-600-normal.woff?url';
import literataCyrillic400 from '@fontsource/literata/files/literata-cyrillic-400-normal.woff?url';
import literataCyrillic600 from '@fontsource/literata/files/literata-cyrillic-600-normal.woff?url';
import literataCyrillicExt400 from '@fontsource/literata/files/literata-cyrillic-ext-400-normal.woff?url';
import literataCyrillicExt600 from '@fontsource/literata/files/literata-cyrillic-ext-600-normal.woff?url';
import onestCyrillic400 from '@fontsource/onest/files/onest-cyrillic-400-normal.woff?url';
import onestCyrillic600 from '@fontsource/onest/files/onest-cyrillic-600-normal.woff?url';
import onestCyrillicExt400 from '@fontsource/onest/files/onest-cyrillic-ext-400-normal.woff?url';
import onestCyrillicExt600 from '@fontsource/onest/files/onest-cyrillic-ext-600-normal.woff?url';
import ptSerifCyrillicExt400 from '@fontsource/pt-serif/files/pt-serif-cyrillic-ext-400-normal.woff?url';
import ptSerifCyrillicExt700 from '@fontsource/pt-serif/files/pt-serif-cyrillic-ext-700-normal.woff?url';

/** The text roles of the PDF report, each set in one static WOFF file. */
export type PdfFontRole =
  | 'serif'
  | 'serifItalic'
  | 'serifBold'
  | 'sans'
  | 'sansBold'
  | 'cyrillicSans'
  | 'cyrillicSansBold'
  | 'cyrillicSerif'
  | 'cyrillicSerifBold';

/** The faces a PDF adds only when its text has letters the nine role fonts lack. */
export type PdfExtraFace =
  | 'serifLatinExt'
  | 'serifItalicLatinExt'
  | 'serifBoldLatinExt'
  | 'sansLatinExt'
  | 'sansBoldLatinExt'
  | 'cyrillicSansExt'
  | 'cyrillicSansBoldExt'
  | 'cyrillicSerifExt'
  | 'cyrillicSerifBoldExt'
  | 'cyrillicSerifWide'
  | 'cyrillicSerifBoldWide';

export type PdfFace = PdfFontRole | PdfExtraFace;

/** The address of each role's font file among the page's assets, ready to be fetched. */
export const pdfFontUrls: Readonly<Record<PdfFontRole, string>> = {
  serif: frauncesLatin400,
  serifItalic: frauncesLatin400Italic,
  serifBold: frauncesLatin600,
  sans: figtreeLatin400,
  sansBold: figtreeLatin600,
  cyrillicSans: onestCyrillic400,
  cyrillicSansBold: onestCyrillic600,
  cyrillicSerif: literataCyrillic400,
  cyrillicSerifBold: literataCyrillic600,
};

/** A first and last code point; a file is meant for the characters of its ranges. */
export type CodeRange = readonly [number, number];

// The character ranges the font packages cut their "latin-ext" and "cyrillic-ext" files to (the
// same for every family). A PDF fetches such a file only when its text has a character in them.
const LATIN_EXT: readonly CodeRange[] = [
  [0x0100, 0x02ba],
  [0x02bd, 0x02c5],
  [0x02c7, 0x02cc],
  [0x02ce, 0x02d7],
  [0x02dd, 0x02ff],
  [0x0304, 0x0304],
  [0x0308, 0x0308],
  [0x0329, 0x0329],
  [0x1d00, 0x1dbf],
  [0x1e00, 0x1e9f],
  [0x1ef2, 0x1eff],
  [0x2020, 0x2020],
  [0x20a0, 0x20ab],
  [0x20ad, 0x20c0],
  [0x2113, 0x2113],
  [0x2c60, 0x2c7f],
  [0xa720, 0xa7ff],
];

const CYRILLIC_EXT: readonly CodeRange[] = [
  [0x0460, 0x052f],
  [0x1c80, 0x1c8a],
  [0x20b4, 0x20b4],
  [0x2de0, 0x2dff],
  [0xa640, 0xa69f],
  [0xfe2e, 0xfe2f],
];

export interface ExtraFaceFile {
  readonly url: string;
  readonly ranges: readonly CodeRange[];
}

/**
 * The extension files of each family, and a wider Cyrillic serif: Literata has no Ҳ and ҳ of
 * Uzbek and Tajik, so PT Serif (ParaType, SIL Open Font License 1.1) sets the Cyrillic letters
 * Literata lacks.
 */
export const pdfExtraFaces: Readonly<Record<PdfExtraFace, ExtraFaceFile>> = {
  serifLatinExt: { url: frauncesLatinExt400, ranges: LATIN_EXT },
  serifItalicLatinExt: { url: frauncesLatinExt400Italic, ranges: LATIN_EXT },
  serifBoldLatinExt: { url: frauncesLatinExt600, ranges: LATIN_EXT },
  sansLatinExt: { url: figtreeLatinExt400, ranges: LATIN_EXT },
  sansBoldLatinExt: { url: figtreeLatinExt600, ranges: LATIN_EXT },
  cyrillicSansExt: { url: onestCyrillicExt400, ranges: CYRILLIC_EXT },
  cyrillicSansBoldExt: { url: onestCyrillicExt600, ranges: CYRILLIC_EXT },
  cyrillicSerifExt: { url: literataCyrillicExt400, ranges: CYRILLIC_EXT },
  cyrillicSerifBoldExt: { url: literataCyrillicExt600, ranges: CYRILLIC_EXT },
  cyrillicSerifWide: { url: ptSerifCyrillicExt400, ranges: CYRILLIC_EXT },
  cyrillicSerifBoldWide: { url: ptSerifCyrillicExt700, ranges: CYRILLIC_EXT },
};
