import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { testDocument } from '../../documents/test-documents';
import { buildPdf } from './build-pdf';
import { essayAssessment, essayDocument, ESSAY_ISSUES, longReportDocument } from './pdf-fixtures';
import {
  pdfFonts,
  pdfInfo,
  pdfLanguage,
  pdfText,
  pdfWords,
  readFontFromDisk,
  removeTestPdfs,
  testI18n,
  writeTestPdf,
} from './pdf-test-support';

// Building a PDF parses nine fonts; under jsdom that takes a few seconds on a busy machine.
const BUILD_TIME = 60_000;

const oneLine = (text: string): string => text.replace(/\s+/g, ' ');

afterAll(removeTestPdfs);

describe('the report of a long assessment', () => {
  let path: string;
  beforeAll(async () => {
    path = await writeTestPdf(longReportDocument(), { withAssessment: true });
  }, BUILD_TIME);

  it('runs to five pages with "Page n of 5" on every one of them', () => {
    expect(pdfInfo(path).Pages).toBe('5');
    for (const page of [1, 2, 3, 4, 5]) {
      expect(pdfText(path, '-f', String(page), '-l', String(page))).toContain(`Page ${page} of 5`);
    }
  });

  it('holds the essay, every correction and the advice', () => {
    const text = oneLine(pdfText(path));
    expect(text).toContain('Writing assessment');
    expect(text).toContain('Your essay, marked');
    expect(text).toContain('costs would outweigh the benefits for most cities');
    expect(text).toContain('Corrections');
    for (const issue of ESSAY_ISSUES) {
      expect(text).toContain(`\u201c${issue.quote}\u201d`);
      expect(text).toContain(issue.explanation);
    }
    for (const issue of ESSAY_ISSUES.filter((each) => each.suggestion !== each.quote)) {
      expect(text).toContain(issue.suggestion);
    }
    expect(text).toContain('Stronger versions');
    expect(text).toContain('Next steps');
    expect(text).toContain('Made with Inkharbor Writer');
  });

  it('keeps every line of the body above the footer on every page', () => {
    const footer = new Set([
      'Made',
      'with',
      'Inkharbor',
      'Writer',
      'Page',
      'of',
      '1',
      '2',
      '3',
      '4',
      '5',
    ]);
    // A body line sits no lower than 70 points from the bottom edge; with its descenders its
    // box ends a few points below that, well above the footer's rule at 44.
    const lowest = 841.89 - 70 + 6;
    const strays = pdfWords(path).filter((word) => word.bottom > lowest && !footer.has(word.text));
    expect(strays).toEqual([]);
    expect(new Set(pdfWords(path).map((word) => word.page)).size).toBe(5);
  });

  it('embeds only subset fonts, each of them once', () => {
    const fonts = pdfFonts(path);
    expect(fonts.length).toBeGreaterThan(0);
    expect(fonts.every((font) => font.embedded && font.subset)).toBe(true);
    const names = fonts.map((font) => font.name);
    expect(new Set(names).size).toBe(names.length);
  });

  it('names the file after the title and the assessment, and its maker', () => {
    expect(pdfInfo(path)).toMatchObject({
      Title: 'Free public transport \u2014 Writing assessment',
      Subject: 'IELTS Academic \u00b7 Task 2 \u00b7 Essay',
      Author: 'Inkharbor Writer',
      Creator: 'Inkharbor Writer',
      Producer: 'Inkharbor Writer (pdf-lib)',
    });
  });
});

describe('the report header', () => {
  it(
    'shows a quick check’s score without "≈", cuts a 200-character title with "…", has no question line without a question and takes the feedback language',
    async () => {
      const title = Array.from({ length: 40 }, (_, index) => `part${index}`)
        .join(' ')
        .slice(0, 200);
      const quick = essayAssessment(
        { mode: 'quick', feedbackLanguage: 'uz' },
        { mode: 'quick', criteria: [] },
      );
      const document = essayDocument({ title, prompt: '', assessments: [quick] });
      const path = await writeTestPdf(document, {
        withAssessment: true,
      });
      const firstPage = pdfText(path, '-f', '1', '-l', '1');
      expect(firstPage).toMatch(/\b6\.5\b/);
      expect(firstPage).not.toMatch(/[≈?]\s*6\.5/);
      expect(firstPage).toMatch(/part0 part1 part2 [^\n\u2026]*\u2026/);
      expect(firstPage).not.toContain('part39');
      expect(firstPage).toMatch(/Your essay, marked\s+In recent years/);
      expect(await pdfLanguage(path)).toBe('(uz)');
    },
    BUILD_TIME,
  );
});

describe('the manuscript', () => {
  it(
    'sets a Russian essay in the Cyrillic companions, Latin punctuation in the Latin font on the same line',
    async () => {
      const document = testDocument({
        prompt: '',
        content: '<p>Привет, мир! Это «эссе» (test).</p>',
      });
      const path = await writeTestPdf(document, { withAssessment: false });
      expect(pdfText(path)).toMatch(/^\s*Привет, мир! Это «эссе» \(test\)\.\s*$/m);
      const names = pdfFonts(path).map((font) => font.name.replace(/^[A-Z]{6}\+/, ''));
      // The essay's body face and its Cyrillic companion; nothing else uses either.
      expect(names).toEqual(expect.arrayContaining(['Fraunces-Regular', 'Literata-Regular']));
    },
    BUILD_TIME,
  );

  it(
    'prints the Uzbek letter ʻ as ‘, and leaves out the question box when there is no question',
    async () => {
      const document = testDocument({
        prompt: '  ',
        content: '<p>O\u02bbzbekiston va g\u02bbalaba.</p>',
      });
      const path = await writeTestPdf(document, { withAssessment: false });
      const text = pdfText(path);
      expect(text).toContain('O\u2018zbekiston va g\u2018alaba.');
      expect(text).not.toContain('\u02bb');
      expect(text).not.toContain('QUESTION');
      expect(pdfInfo(path)).toMatchObject({ Title: 'Essay', Pages: '1' });
      expect(await pdfLanguage(path)).toBe('(en)');
    },
    BUILD_TIME,
  );

  it(
    'is made instead of a report when the document was never assessed',
    async () => {
      const path = await writeTestPdf(
        essayDocument({ assessments: [], notes: 'Check the verbs.' }),
        {
          withAssessment: true,
        },
      );
      const text = oneLine(pdfText(path));
      expect(text).toContain('QUESTION');
      expect(text).toContain('NOTES Check the verbs.');
      expect(text).not.toContain('Writing assessment');
    },
    BUILD_TIME,
  );
});

describe('a PDF in Uzbek Cyrillic', () => {
  const TITLE = 'Қишлоқ ҳаёти ғалаба';
  const PARAGRAPH = 'Ўзбекистонда қишлоқ хўжалиги муҳим. Ҳар бир оила ғалла ва пахта етиштиради.';
  const QUOTE = 'муҳим';

  const fontNames = (path: string) => pdfFonts(path).map((font) => font.name);

  it(
    'prints the manuscript letter for letter, each font once and as a subset',
    async () => {
      const document = testDocument({ title: TITLE, prompt: '', content: `<p>${PARAGRAPH}</p>` });
      const path = await writeTestPdf(
        document,
        { withAssessment: false },
        { i18n: testI18n('uz') },
      );
      const text = oneLine(pdfText(path));
      expect(text).toContain(TITLE);
      expect(text).toContain(PARAGRAPH);
      const fonts = pdfFonts(path);
      expect(fonts.every((font) => font.embedded && font.subset)).toBe(true);
      const names = fontNames(path);
      expect(new Set(names).size).toBe(names.length);
      // Literata has no Ҳ or ҳ: the wider Cyrillic serif sets them, and is in the file once.
      expect(names.filter((name) => name.endsWith('PTSerif-Regular'))).toHaveLength(1);
      expect(names.filter((name) => name.endsWith('PTSerif-Bold'))).toHaveLength(1);
    },
    BUILD_TIME,
  );

  it(
    'prints the report letter for letter, with the Uzbek interface’s own texts',
    async () => {
      const assessment = essayAssessment(
        { text: PARAGRAPH, feedbackLanguage: 'uz' },
        {
          issues: [
            {
              quote: QUOTE,
              type: 'vocabulary',
              severity: 'minor',
              suggestion: 'жуда муҳим',
              explanation: 'Ғояни кучайтиринг.',
            },
          ],
          rewrites: [],
          word_count: { count: 1, minimum: 0, ok: true },
        },
      );
      const document = testDocument({
        title: TITLE,
        prompt: 'Қишлоқ ҳаёти ҳақида ёзинг.',
        content: `<p>${PARAGRAPH}</p>`,
        assessments: [assessment],
      });
      const path = await writeTestPdf(document, { withAssessment: true }, { i18n: testI18n('uz') });
      const text = oneLine(pdfText(path));
      expect(text).toContain(TITLE);
      expect(text).toContain('Қишлоқ ҳаёти ҳақида ёзинг.');
      expect(text).toContain(`\u201c${QUOTE}\u201d`);
      expect(text).toContain('жуда муҳим');
      expect(text).toContain('Ғояни кучайтиринг.');
      expect(text).toContain('1 so‘z');
      expect(text).toContain('Yozma ishni baholash');
      expect(text).not.toMatch(/\?/);
      const names = fontNames(path);
      expect(new Set(names).size).toBe(names.length);
      expect(pdfFonts(path).every((font) => font.embedded && font.subset)).toBe(true);
    },
    BUILD_TIME,
  );

  it(
    'leaves out the extra faces a text does not need',
    async () => {
      const document = testDocument({ title: 'Привет', prompt: '', content: '<p>Мир.</p>' });
      const path = await writeTestPdf(document, { withAssessment: false });
      const names = fontNames(path).map((name) => name.replace(/^[A-Z]{6}\+/, ''));
      expect(names).not.toContain('PTSerif-Regular');
      expect(new Set(names).size).toBe(names.length);
    },
    BUILD_TIME,
  );
});

describe('word counts in the PDF', () => {
  it.each([
    ['en', 1, '1 word'],
    ['en', 21, '21 words'],
    ['ru', 1, '1 слово'],
    ['ru', 3, '3 слова'],
    ['ru', 21, '21 слово'],
    ['ru', 25, '25 слов'],
    ['uz', 21, '21 so‘z'],
  ] as const)(
    'in %s, %i reads %j on the manuscript',
    async (lang, words, expected) => {
      const document = testDocument({ prompt: '', content: '<p>Text.</p>', words });
      const path = await writeTestPdf(
        document,
        { withAssessment: false },
        { i18n: testI18n(lang) },
      );
      expect(oneLine(pdfText(path))).toMatch(new RegExp(`·\\s+${expected}(\\s|$)`));
    },
    BUILD_TIME,
  );
});

describe('buildPdf', () => {
  it(
    'reports on the assessment asked for, else on the newest',
    async () => {
      const older = essayAssessment(
        { id: 'old', createdAt: '2024-01-05T10:00:00.000Z' },
        {
          overall: {
            score: 5,
            scale: 'ielts_band',
            band: 5,
            level: null,
            label: 'Older label',
            summary: '',
          },
        },
      );
      const newer = essayAssessment(
        { id: 'new' },
        {
          overall: {
            score: 7,
            scale: 'ielts_band',
            band: 7,
            level: null,
            label: 'Newer label',
            summary: '',
          },
        },
      );
      const document = essayDocument({ assessments: [newer, older] });
      const named = oneLine(
        pdfText(await writeTestPdf(document, { withAssessment: true, assessmentId: 'old' })),
      );
      expect(named).toContain('Older label');
      const unknown = oneLine(
        pdfText(await writeTestPdf(document, { withAssessment: true, assessmentId: 'gone' })),
      );
      expect(unknown).toContain('Newer label');
    },
    BUILD_TIME,
  );

  it(
    'fails with the address of a font that cannot be fetched, making nothing',
    async () => {
      const readFont = (url: string) =>
        url.includes('literata') ? Promise.resolve(null) : readFontFromDisk(url);
      const outcome = await buildPdf(
        essayDocument(),
        { withAssessment: false },
        { readFont, i18n: testI18n() },
      );
      expect(outcome).toEqual({
        ok: false,
        error: expect.stringMatching(/^font \/.*literata-cyrillic-400-normal\.woff$/),
      });
    },
    BUILD_TIME,
  );
});
