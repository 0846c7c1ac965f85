// @vitest-environment node
import { PDFDocument } from 'pdf-lib';
import { beforeAll, describe, expect, it } from 'vitest';
import { COLUMN_BOTTOM, COLUMN_TOP } from './geometry';
import { PageWriter } from './page-writer';
import { embedFonts, type PdfFonts } from './pdf-fonts';
import { diskFontFiles } from './pdf-test-support';

let fonts: PdfFonts;

beforeAll(async () => {
  fonts = await embedFonts(await PDFDocument.create(), await diskFontFiles());
});

async function writerAt(y: number): Promise<PageWriter> {
  const writer = new PageWriter(await PDFDocument.create(), fonts);
  writer.y = y;
  return writer;
}

const STYLE = { role: 'serif', size: 10, colour: '#000000' } as const;
const LONG = 'word '.repeat(400);

describe('PageWriter', () => {
  it('carries a paragraph onto a new page before a line would sit below the limit', async () => {
    const writer = await writerAt(140);
    const breaks: number[] = [];
    writer.text(LONG, STYLE, { leading: 20, onPageBreak: (end) => breaks.push(end) });
    expect(writer.pages).toHaveLength(2);
    // Three lines fit between 140 and 70; the page is left where the third one ended.
    expect(breaks).toEqual([80]);
    expect(breaks[0]).toBeGreaterThanOrEqual(COLUMN_BOTTOM);
  });

  it('moves a paragraph whose first line does not fit without reporting a break', async () => {
    const writer = await writerAt(COLUMN_BOTTOM + 10);
    const breaks: number[] = [];
    writer.text('Short text.', STYLE, { leading: 20, onPageBreak: (end) => breaks.push(end) });
    expect(writer.pages).toHaveLength(2);
    expect(breaks).toEqual([]);
    expect(writer.y).toBe(COLUMN_TOP - 20);
  });

  it.each([
    { y: 200, height: 130, pages: 1 },
    { y: 200, height: 131, pages: 2 },
  ])('ensure($height) at $y leaves $pages page(s)', async ({ y, height, pages }) => {
    const writer = await writerAt(y);
    writer.ensure(height);
    expect(writer.pages).toHaveLength(pages);
  });

  it('counts the lines a text takes in a width', async () => {
    const writer = await writerAt(COLUMN_TOP);
    expect(writer.lineCount('One short line.', STYLE, 400)).toBe(1);
    expect(writer.lineCount(LONG, STYLE, 400)).toBeGreaterThan(20);
  });
});
