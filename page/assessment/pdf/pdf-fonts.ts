import fontkit from '@pdf-lib/fontkit';
import type { PDFDocument, PDFFont } from 'pdf-lib';
import type { PdfFontRole } from '../../assets/fonts/pdf-font-urls';
import type { FontFiles } from './font-files';

/** The fonts of one PDF file, with the widths and glyph coverage the layout asks for. */
export interface PdfFonts {
  font(role: PdfFontRole): PDFFont;
  /** Whether the font of a role has a glyph for the character. */
  covers(role: PdfFontRole, codePoint: number): boolean;
  /** The advance width of a text set in one font, at a size. */
  width(role: PdfFontRole, text: string, size: number): number;
}

// Subset fonts carry a six-letter tag before their name, which readers such as pdffonts use to
// recognise them. The tag only has to differ between the subsets of one file, so each role
// gets a fixed one and the same document gives the same bytes.
const SUBSET_TAGS: Readonly<Record<PdfFontRole, string>> = {
  serif: 'IHWSRA',
  serifItalic: 'IHWSRB',
  serifBold: 'IHWSRC',
  sans: 'IHWSNA',
  sansBold: 'IHWSNB',
  cyrillicSans: 'IHWCNA',
  cyrillicSansBold: 'IHWCNB',
  cyrillicSerif: 'IHWCRA',
  cyrillicSerifBold: 'IHWCRB',
};

// The PDF writer places each glyph by its advance width alone and never uses the positions the
// font kit works out, so the positioning features (kerning, mark placement) would be computed
// for every text and thrown away. Turning them off leaves the output the same and the shaping
// of a report several times quicker; substitutions such as ligatures still apply.
const POSITIONING_OFF: Readonly<Record<string, boolean>> = {
  kern: false,
  mark: false,
  mkmk: false,
  dist: false,
  cpsp: false,
  abvm: false,
  blwm: false,
};

// The characters each font can show. The files never change while the page runs, so the sets
// are built the first time a font is embedded and serve every later PDF.
const coverage = new Map<PdfFontRole, ReadonlySet<number>>();

function coverageOf(role: PdfFontRole, font: PDFFont): ReadonlySet<number> {
  let set = coverage.get(role);
  if (!set) {
    set = new Set(font.getCharacterSet());
    coverage.set(role, set);
  }
  return set;
}

// The font's own name goes after the subset tag. Reading it means parsing the file once more,
// so it is read once per role and remembered like the coverage.
const postscriptNames = new Map<PdfFontRole, string>();

function postscriptName(role: PdfFontRole, bytes: Uint8Array): string {
  let name = postscriptNames.get(role);
  if (name === undefined) {
    name = fontkit.create(bytes).postscriptName || 'Font';
    postscriptNames.set(role, name);
  }
  return name;
}

// Widths are summed word by word, each word measured once while the page runs: shaping never
// reaches across a space, the fonts never change, and layout (long titles shortened a character
// at a time, the same words all through an essay, the same essay exported again) measures the
// same words over and over.
const WORD_BOUNDARY = /( )/;
const widths = new Map<string, number>();

/** Embeds each of the nine fonts once, as a subset of the glyphs the file ends up using. */
export async function embedFonts(document: PDFDocument, files: FontFiles): Promise<PdfFonts> {
  document.registerFontkit(fontkit);
  const roles = Object.keys(files) as PdfFontRole[];
  const embedded = await Promise.all(
    roles.map((role) =>
      document.embedFont(files[role], {
        subset: true,
        // A copy each time: the font kit writes the features it applies into the record.
        features: { ...POSITIONING_OFF },
        customName: `${SUBSET_TAGS[role]}+${postscriptName(role, files[role])}`,
      }),
    ),
  );
  const fonts = Object.fromEntries(roles.map((role, index) => [role, embedded[index]]));
  return {
    font: (role) => fonts[role],
    covers: (role, codePoint) => coverageOf(role, fonts[role]).has(codePoint),
    width(role, text, size) {
      let unit = 0;
      for (const word of text.split(WORD_BOUNDARY)) {
        if (word === '') continue;
        const key = `${role}\u0000${word}`;
        let known = widths.get(key);
        if (known === undefined) {
          known = fonts[role].widthOfTextAtSize(word, 1);
          widths.set(key, known);
        }
        unit += known;
      }
      return unit * size;
    },
  };
}
