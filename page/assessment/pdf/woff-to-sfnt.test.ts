// @vitest-environment node
import fontkit from '@pdf-lib/fontkit';
import { describe, expect, it } from 'vitest';
import { pdfFontUrls } from '../../assets/fonts/pdf-font-urls';
import { readFontFromDisk } from './pdf-test-support';
import { sfntFromWoff } from './woff-to-sfnt';

async function woff(url: string): Promise<Uint8Array> {
  return (await readFontFromDisk(url))!;
}

describe('sfntFromWoff', () => {
  it.each(Object.entries(pdfFontUrls))('unpacks the %s font into the same font', async (_, url) => {
    const packed = await woff(url);
    const unpacked = (await sfntFromWoff(packed))!;
    const before = fontkit.create(packed);
    const after = fontkit.create(unpacked);
    expect(new DataView(unpacked.buffer).getUint32(0)).not.toBe(0x774f4646);
    expect(after.postscriptName).toBe(before.postscriptName);
    expect(after.numGlyphs).toBe(before.numGlyphs);
    expect(after.characterSet).toEqual(before.characterSet);
    const sample = 'Qg&ЖЯё?'
      .split('')
      .filter((character) => before.hasGlyphForCodePoint(character.codePointAt(0)!));
    const outline = (font: typeof before) =>
      sample.map((character) => font.glyphForCodePoint(character.codePointAt(0)!).path.toSVG());
    expect(outline(after)).toEqual(outline(before));
  });

  it('hands back a font that is not WOFF as it is', async () => {
    const plain = new Uint8Array([0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]);
    expect(await sfntFromWoff(plain)).toBe(plain);
  });

  it('answers null for a WOFF file cut short', async () => {
    const packed = await woff(pdfFontUrls.serif);
    expect(await sfntFromWoff(packed.slice(0, 60))).toBeNull();
    expect(await sfntFromWoff(packed.slice(0, packed.length - 400))).toBeNull();
  });
});
