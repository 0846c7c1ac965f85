// The PDF report embeds static faces: a PDF writer subsets fixed outlines, not variable ones.
// The files come from the static font packages; importing them with `?url` makes the build copy
// each into /assets/ under a content-hashed name and gives us that name here.
import figtreeLatin400 from '@fontsource/figtree/files/figtree-latin-400-normal.woff?url';
import figtreeLatin600 from '@fontsource/figtree/files/figtree-latin-600-normal.woff?url';
import frauncesLatin400Italic from '@fontsource/fraunces/files/fraunces-latin-400-italic.woff?url';
import frauncesLatin400 from '@fontsource/fraunces/files/fraunces-latin-400-normal.woff?url';
import frauncesLatin600 from '@fontsource/fraunces/files/fraunces-latin-600-normal.woff?url';
import literataCyrillic400 from '@fontsource/literata/files/literata-cyrillic-400-normal.woff?url';
import literataCyrillic600 from '@fontsource/literata/files/literata-cyrillic-600-normal.woff?url';
import onestCyrillic400 from '@fontsource/onest/files/onest-cyrillic-400-normal.woff?url';
import onestCyrillic600 from '@fontsource/onest/files/onest-cyrillic-600-normal.woff?url';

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
