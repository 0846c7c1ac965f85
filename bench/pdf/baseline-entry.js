// The benchmark's floor: pdf-lib itself fetching the same nine fonts, unpacking them the way the
// page does and embedding them as subsets, then writing the same text in fixed lines, with no
// layout of our own. It is bundled on its own and handed to the page as a script, since the page
// serves only its own compiled-in files.
import fontkit from '@pdf-lib/fontkit';
import { PDFDocument } from 'pdf-lib';
import { sfntFromWoff } from '../../page/assessment/pdf/woff-to-sfnt';

const LINE_CHARACTERS = 95;
const LINES_PER_PAGE = 48;

function fixedLines(text) {
  const lines = [];
  for (const paragraph of text.split('\n')) {
    for (let at = 0; at < paragraph.length; at += LINE_CHARACTERS)
      lines.push(paragraph.slice(at, at + LINE_CHARACTERS));
  }
  return lines;
}

export async function buildBaselinePdf(fontUrls, text) {
  const files = await Promise.all(
    fontUrls.map(async (url) =>
      sfntFromWoff(new Uint8Array(await (await fetch(url)).arrayBuffer())),
    ),
  );
  const pdf = await PDFDocument.create();
  pdf.registerFontkit(fontkit);
  const fonts = await Promise.all(files.map((bytes) => pdf.embedFont(bytes, { subset: true })));
  let page = null;
  fixedLines(text).forEach((line, index) => {
    if (index % LINES_PER_PAGE === 0) page = pdf.addPage([595.28, 841.89]);
    const y = 780 - (index % LINES_PER_PAGE) * 15;
    page.drawText(line, { x: 58, y, size: 11, font: fonts[index % fonts.length] });
  });
  return pdf.save();
}
