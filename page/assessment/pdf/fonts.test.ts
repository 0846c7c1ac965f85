// @vitest-environment node
import { PDFDocument } from 'pdf-lib';
import { beforeAll, describe, expect, it } from 'vitest';
import { fitText } from './fit-text';
import { fontRuns, textWidth } from './font-runs';
import { extraFacesFor, loadFontFiles } from './font-files';
import { embedFonts, type PdfFonts } from './pdf-fonts';
import { diskFontFiles, EVERY_FACE } from './pdf-test-support';

let fonts: PdfFonts;

beforeAll(async () => {
  fonts = await embedFonts(await PDFDocument.create(), await diskFontFiles(EVERY_FACE));
});

const printed = (runs: { text: string }[]) => runs.map((run) => run.text).join('');

describe('fontRuns', () => {
  it('sets Cyrillic letters in the companion font and Latin punctuation in the role’s font', () => {
    expect(fontRuns(fonts, 'serif', 'Да, «Hello» — ок.')).toEqual([
      { font: 'cyrillicSerif', text: 'Да' },
      { font: 'serif', text: ', «Hello» — ' },
      { font: 'cyrillicSerif', text: 'ок' },
      { font: 'serif', text: '.' },
    ]);
  });

  it.each([
    ['sans', 'cyrillicSans'],
    ['sansBold', 'cyrillicSansBold'],
    ['serif', 'cyrillicSerif'],
    ['serifItalic', 'cyrillicSerif'],
    ['serifBold', 'cyrillicSerifBold'],
  ] as const)('gives %s the companion %s', (role, companion) => {
    expect(fontRuns(fonts, role, 'Ж')).toEqual([{ font: companion, text: 'Ж' }]);
  });

  it.each([
    ['o\u02bbzbek', 'o\u2018zbek'],
    ['ma\u02bcno', 'ma\u2019no'],
    ['a\u2003b\u2009c', 'a b c'],
    ['\u2248 6.5 \u2603', '? 6.5 ?'],
    ['tab\u3000here', 'tab here'],
  ])('prints %j as %j where the sans font has no glyph', (text, printed) => {
    expect(
      fontRuns(fonts, 'sans', text)
        .map((run) => run.text)
        .join(''),
    ).toBe(printed);
  });

  it('keeps what the font can show, such as its no-break space and minus sign', () => {
    expect(fontRuns(fonts, 'sans', '5\u00a0\u2212 3')).toEqual([
      { font: 'sans', text: '5\u00a0\u2212 3' },
    ]);
  });

  it.each([
    ['sans', 'Қишлоқ ҳаёти ғалаба', ['cyrillicSans', 'cyrillicSansExt']],
    ['sansBold', 'ҚҒҲ қғҳ Ўў', ['cyrillicSansBold', 'cyrillicSansBoldExt']],
    ['serif', 'Қишлоқ ҳаёти ғалаба', ['cyrillicSerif', 'cyrillicSerifExt', 'cyrillicSerifWide']],
    [
      'serifBold',
      'ҚҒҲ қғҳ Ўў',
      ['cyrillicSerifBold', 'cyrillicSerifBoldExt', 'cyrillicSerifBoldWide'],
    ],
    ['serif', 'Şahar, Łódź, Ğ', ['serif', 'serifLatinExt']],
    ['sansBold', 'Şahar, Łódź, Ğ', ['sansBold', 'sansBoldLatinExt']],
  ] as const)('prints every letter of %s %j in the faces that have it', (role, text, faces) => {
    const runs = fontRuns(fonts, role, text);
    expect(printed(runs)).toBe(text);
    const letterFaces = new Set(runs.filter((run) => /\p{L}/u.test(run.text)).map((r) => r.font));
    expect([...letterFaces].sort()).toEqual([...faces].sort());
  });

  it('replaces a letter no face has with a visible "?", Cyrillic or not', () => {
    // U+A650 is a Church Slavonic letter and U+0480 an old Cyrillic one: none of the faces draws
    // them, and a blank in their place would hide that the text lost a letter.
    for (const role of ['sans', 'serif', 'serifBold'] as const) {
      expect(printed(fontRuns(fonts, role, 'а\ua650б\u0480'))).toBe('а?б?');
    }
  });

  it('measures a mixed text as the sum of its runs', () => {
    const whole = textWidth(fonts, 'sans', 'Привет, world', 10);
    const parts = fonts.width('cyrillicSans', 'Привет', 10) + fonts.width('sans', ', world', 10);
    expect(whole).toBeCloseTo(parts, 6);
  });
});

describe('fitText', () => {
  it('leaves a text that fits as it is', () => {
    expect(fitText(fonts, 'serifBold', 'Writing assessment', 25, 339.28, 17)).toEqual({
      text: 'Writing assessment',
      size: 25,
    });
  });

  it('shrinks a long title to the least size, then cuts it with an ellipsis', () => {
    const title = 'A very long essay title about public transport and cities '
      .repeat(4)
      .slice(0, 200);
    const fitted = fitText(fonts, 'serifItalic', title, 13, 339.28, 10);
    expect(fitted.size).toBe(10);
    expect(fitted.text.endsWith('\u2026')).toBe(true);
    expect(title.startsWith(fitted.text.slice(0, -1).trimEnd())).toBe(true);
    expect(textWidth(fonts, 'serifItalic', fitted.text, 10)).toBeLessThanOrEqual(339.28);
    // Cutting stops as soon as it fits: one cut fewer would be too wide.
    const longer = title.slice(0, fitted.text.length + 1).trimEnd() + '\u2026';
    expect(textWidth(fonts, 'serifItalic', longer, 10)).toBeGreaterThan(339.28);
  });

  it('only shrinks as far as needed, in half points', () => {
    const text = 'Wide enough to need a smaller size';
    const fitted = fitText(
      fonts,
      'serifBold',
      text,
      25,
      textWidth(fonts, 'serifBold', text, 20.2),
      17,
    );
    expect(fitted).toEqual({ text, size: 20 });
  });

  it('keeps a text of four characters or fewer whole, however narrow the room', () => {
    expect(fitText(fonts, 'sans', 'WWWW', 12, 5, 10)).toEqual({ text: 'WWWW', size: 10 });
  });
});

describe('extraFacesFor', () => {
  it.each([
    ['plain English and Russian text', 'Hello, мир — «ok»', []],
    ['an Uzbek Cyrillic letter', 'ҳаёт', ['Cyrillic']],
    ['a Latin letter beyond Latin-1', 'Łódź', ['Latin']],
    ['Uzbek Latin typed with the modifier letter', 'o\u02bbzbek', []],
  ])('for %s loads %j extensions', (_name, text, scripts) => {
    const faces = extraFacesFor(text);
    const wanted = scripts.flatMap((script) =>
      script === 'Latin'
        ? [
            'serifLatinExt',
            'serifItalicLatinExt',
            'serifBoldLatinExt',
            'sansLatinExt',
            'sansBoldLatinExt',
          ]
        : [
            'cyrillicSansExt',
            'cyrillicSansBoldExt',
            'cyrillicSerifExt',
            'cyrillicSerifBoldExt',
            'cyrillicSerifWide',
            'cyrillicSerifBoldWide',
          ],
    );
    expect(faces.sort()).toEqual(wanted.sort());
  });
});

describe('loadFontFiles', () => {
  it('fails with the address of the first font that could not be read', async () => {
    const outcome = await loadFontFiles(async (url) =>
      url.includes('onest') ? null : new Uint8Array([1]),
    );
    expect(outcome).toEqual({
      ok: false,
      error: expect.stringMatching(/^font \/.*onest-cyrillic-400-normal\.woff$/),
    });
  });
});
