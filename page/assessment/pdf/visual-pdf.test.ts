import { execFileSync } from 'node:child_process';
import { afterAll, describe, expect, it } from 'vitest';
import { testDocument } from '../../documents/test-documents';
import { barFixture, mapsFixture } from '../../documents/visual/visual-fixtures';
import { essayAssessment } from './pdf-fixtures';
import { pdfText, pdfWords, removeTestPdfs, writeTestPdf } from './pdf-test-support';

// Building a PDF parses nine fonts; under jsdom that takes a few seconds on a busy machine.
const BUILD_TIME = 60_000;
const PROMPT = 'The chart below shows the number of visitors to a museum.';

const oneLine = (text: string): string => text.replace(/\s+/g, ' ');

function imageCount(path: string): number {
  const listed = execFileSync('pdfimages', ['-list', path], { encoding: 'utf8' });
  return listed
    .split('\n')
    .slice(2)
    .filter((row) => row.trim() !== '').length;
}

afterAll(removeTestPdfs);

describe('a question with a visual, printed', () => {
  it(
    'draws the chart as vectors and text between the question and the essay',
    async () => {
      const document = testDocument({
        prompt: PROMPT,
        visual: barFixture,
        content: '<p>The number of adult visitors rose steadily.</p>',
      });
      const path = await writeTestPdf(document, { withAssessment: false });
      const text = oneLine(pdfText(path));
      const order = [
        PROMPT,
        'Visitors to a museum',
        'thousands',
        '2021',
        'Adults',
        'Children',
        'rose steadily',
      ];
      const positions = order.map((part) => text.indexOf(part));
      expect(positions.every((at) => at >= 0)).toBe(true);
      expect([...positions].sort((a, b) => a - b)).toEqual(positions);
      // The value axis from -5 to 15 by 5, with its zero, is printed as text.
      const words = pdfWords(path).map((word) => word.text);
      expect(words).toEqual(expect.arrayContaining(['-5', '0', '5', '10', '15']));
      expect(imageCount(path)).toBe(0);
    },
    BUILD_TIME,
  );

  it(
    'labels every place on both maps in the report under the question',
    async () => {
      const document = testDocument({
        prompt: 'The maps below show a village in 1990 and today.',
        visual: mapsFixture,
        assessments: [essayAssessment()],
      });
      const path = await writeTestPdf(document, { withAssessment: true });
      const text = oneLine(pdfText(path));
      for (const place of ['Farmland', 'Housing', 'Pond', 'Clinic', '1990', 'Today']) {
        expect(text).toContain(place);
      }
      expect(text.indexOf('village in 1990')).toBeLessThan(text.indexOf('Farmland'));
      expect(imageCount(path)).toBe(0);
    },
    BUILD_TIME,
  );
});
