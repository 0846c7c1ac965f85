import fontkit from '@pdf-lib/fontkit';
import { CustomFontSubsetEmbedder, PDFFont, type PDFDocument } from 'pdf-lib';
import type { PdfFace } from '../../assets/fonts/pdf-font-urls';
import type { FontFiles } from './font-files';

/** The fonts of one PDF file, with the widths and glyph coverage the layout asks for. */
export interface PdfFonts {
  /** The face as a font of the file; asking for it is what puts it into the file. */
  font(face: PdfFace): PDFFont;
  /** Whether the face was loaded for this file and has a glyph for the character. */
  covers(face: PdfFace, codePoint: number): boolean;
  /** The advance width of a text set in one face, at a size. */
  width(face: PdfFace, text: string, size: number): number;
  /** Writes the faces the file uses into it, each as a subset; run once, before saving. */
  embedUsed(): Promise<void>;
}

// Subset fonts carry a six-letter tag before their name, which readers such as pdffonts use to
// recognise them. The tag only has to differ between the subsets of one file, so each face
// gets a fixed one and the same document gives the same bytes.
const SUBSET_TAGS: Readonly<Record<PdfFace, string>> = {
  serif: 'IHWSRA',
  serifItalic: 'IHWSRB',
  serifBold: 'IHWSRC',
  serifLatinExt: 'IHWSRD',
  serifItalicLatinExt: 'IHWSRE',
  serifBoldLatinExt: 'IHWSRF',
  sans: 'IHWSNA',
  sansBold: 'IHWSNB',
  sansLatinExt: 'IHWSNC',
  sansBoldLatinExt: 'IHWSND',
  cyrillicSans: 'IHWCNA',
  cyrillicSansBold: 'IHWCNB',
  cyrillicSansExt: 'IHWCNC',
  cyrillicSansBoldExt: 'IHWCND',
  cyrillicSerif: 'IHWCRA',
  cyrillicSerifBold: 'IHWCRB',
  cyrillicSerifExt: 'IHWCRC',
  cyrillicSerifBoldExt: 'IHWCRD',
  cyrillicSerifWide: 'IHWCRE',
  cyrillicSerifBoldWide: 'IHWCRF',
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

// The characters each face can show. The files never change while the page runs, so the sets
// are built the first time a face is loaded and serve every later PDF.
const coverage = new Map<PdfFace, ReadonlySet<number>>();

function coverageOf(face: PdfFace, embedder: CustomFontSubsetEmbedder): ReadonlySet<number> {
  let set = coverage.get(face);
  if (!set) {
    set = new Set(embedder.font.characterSet);
    coverage.set(face, set);
  }
  return set;
}

// The font's own name goes after the subset tag. Reading it means parsing the file once more,
// so it is read once per face and remembered like the coverage.
const postscriptNames = new Map<PdfFace, string>();

function postscriptName(face: PdfFace, bytes: Uint8Array): string {
  let name = postscriptNames.get(face);
  if (name === undefined) {
    name = fontkit.create(bytes).postscriptName || 'Font';
    postscriptNames.set(face, name);
  }
  return name;
}

// Widths are summed word by word, each word measured once while the page runs: shaping never
// reaches across a space, the fonts never change, and layout (long titles shortened a character
// at a time, the same words all through an essay, the same essay exported again) measures the
// same words over and over.
const WORD_BOUNDARY = /( )/;
const widths = new Map<string, number>();

function subsetEmbedder(face: PdfFace, bytes: Uint8Array): Promise<CustomFontSubsetEmbedder> {
  return CustomFontSubsetEmbedder.for(
    fontkit,
    bytes,
    `${SUBSET_TAGS[face]}+${postscriptName(face, bytes)}`,
    // A copy each time: the font kit writes the features it applies into the record.
    { ...POSITIONING_OFF },
  );
}

/**
 * The loaded faces of one PDF. A face joins the file the first time text is drawn in it, so a
 * face loaded for a character that another face ends up setting adds nothing; each face that is
 * used is written once, as a subset of the glyphs drawn with it.
 */
export async function embedFonts(document: PDFDocument, files: FontFiles): Promise<PdfFonts> {
  const faces = Object.keys(files) as PdfFace[];
  const loaded = await Promise.all(faces.map((face) => subsetEmbedder(face, files[face]!)));
  const embedders = new Map(faces.map((face, index) => [face, loaded[index]]));
  const used = new Map<PdfFace, PDFFont>();
  const embedderOf = (face: PdfFace): CustomFontSubsetEmbedder => {
    const embedder = embedders.get(face);
    if (!embedder) throw new Error(`The ${face} face was not loaded for this PDF`);
    return embedder;
  };
  return {
    font(face) {
      let font = used.get(face);
      if (!font) {
        font = PDFFont.of(document.context.nextRef(), document, embedderOf(face));
        used.set(face, font);
      }
      return font;
    },
    covers(face, codePoint) {
      const embedder = embedders.get(face);
      return embedder !== undefined && coverageOf(face, embedder).has(codePoint);
    },
    width(face, text, size) {
      let unit = 0;
      for (const word of text.split(WORD_BOUNDARY)) {
        if (word === '') continue;
        const key = `${face}\u0000${word}`;
        let known = widths.get(key);
        if (known === undefined) {
          known = embedderOf(face).widthOfTextAtSize(word, 1);
          widths.set(key, known);
        }
        unit += known;
      }
      return unit * size;
    },
    async embedUsed() {
      await Promise.all([...used.values()].map((font) => font.embed()));
    },
  };
}
