import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { testPaperDocuments, testPaperRecord } from '../../documents/test-papers';
import { band } from '../../home/test-assessments';
import { buildPaperPdf } from './paper-pdf';
import { essayAssessment, essayDocument } from './pdf-fixtures';
import { pdfInfo, pdfText, removeTestPdfs, writeTestPaperPdf } from './pdf-test-support';

const BUILD_TIME = 60_000;
const oneLine = (text: string): string => text.replace(/\s+/g, ' ');

afterAll(removeTestPdfs);

/** The two tasks of a finished IELTS paper, each assessed with the band given, or not at all. */
function paperTasks(bands: [number | null, number | null]) {
  const paper = testPaperRecord({
    title: 'Mock paper three',
    endedAt: Date.UTC(2025, 2, 7, 9, 52),
  });
  return testPaperDocuments(paper).map((task, index) => {
    const value = bands[index];
    const assessment = essayAssessment(
      { id: `a-${index}`, task: task.task },
      { overall: band(value ?? 0) },
    );
    return essayDocument({
      id: task.id,
      title: task.title,
      task: task.task,
      paper,
      assessments: value === null ? [] : [assessment],
    });
  });
}

describe('the PDF of a whole paper', () => {
  let path: string;
  beforeAll(async () => {
    path = await writeTestPaperPdf(paperTasks([6, null]));
  }, BUILD_TIME);

  it('opens with the paper, its time and each task’s result, then carries every task', () => {
    const first = oneLine(pdfText(path, '-f', '1', '-l', '1'));
    expect(first).toContain('Writing paper');
    expect(first).toContain('Mock paper three');
    expect(first).toContain('Time used: 52 min of 60 min');
    expect(first).toContain('Writing band: —');
    expect(first).toContain('The writing band appears once both tasks have a band.');
    expect(first).toContain('IELTS Academic · Task 1 · Visual report');
    expect(first).toContain('Not assessed yet');
    const rest = oneLine(pdfText(path, '-f', '2'));
    expect(rest).toContain('Writing assessment');
    expect(rest).toContain('Your essay, marked');
    expect(rest).toContain('Mock paper three · Task 2');
    expect(Number(pdfInfo(path).Pages)).toBeGreaterThanOrEqual(3);
  });

  it('names the paper in the file’s information', () => {
    expect(pdfInfo(path).Title).toBe('Mock paper three — Writing assessment');
  });

  it(
    'gives the writing band once both tasks have one',
    async () => {
      const both = await writeTestPaperPdf(paperTasks([6, 7]));
      const first = oneLine(pdfText(both, '-f', '1', '-l', '1'));
      expect(first).toContain('Writing band: 6.5');
      expect(first).toContain('Task 2 counts twice as much as Task 1');
    },
    BUILD_TIME,
  );

  it('refuses documents that are no paper', async () => {
    expect(await buildPaperPdf([essayDocument()])).toEqual({ ok: false, error: 'not_a_paper' });
  });
});
