import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { afterAll, describe, expect, it } from 'vitest';
import type { AssessmentIssue } from '../assessment/assessment-result';
import { pdfInfo, pdfText, readFontFromDisk, testI18n } from '../assessment/pdf/pdf-test-support';
import { testDocument } from '../documents/test-documents';
import { band, testAssessment } from '../home/test-assessments';
import { EXPORTED_EXAMPLES, exampleLine, patternExamples } from './examples';
import { mistakePatterns } from './mistake-patterns';
import { buildNotebookPdf } from './notebook-pdf';
import { notebookText } from './pattern-texts';
import { rmSync } from 'node:fs';

const slip: AssessmentIssue = {
  quote: 'people is',
  suggestion: 'people are',
  type: 'grammar',
  severity: 'major',
  explanation: '',
};

function assessedDraft(id: string, day: number, text: string) {
  const stored = testAssessment(band(6), `2026-02-0${day}T10:00:00.000Z`);
  return testDocument({
    id,
    title: `Draft ${id}`,
    assessments: [{ ...stored, id: `a-${id}`, text, result: { ...stored.result, issues: [slip] } }],
  });
}

const patterns = mistakePatterns([
  assessedDraft('one', 1, 'Cities grow. Many people is moving there.'),
  assessedDraft('two', 2, 'Some people is lazy. Others work.'),
  assessedDraft('three', 3, 'Young people is online all day!'),
  assessedDraft('four', 4, 'Old people is wise.'),
]);

describe('the text list', () => {
  it('names each pattern with its counts and at most three of its sentences', () => {
    const contexts = (pattern: (typeof patterns)[number]) =>
      patternExamples(pattern, EXPORTED_EXAMPLES).map(exampleLine);
    const text = notebookText(testI18n(), patterns, new Set([patterns[0].key]), contexts);
    expect(text).toContain('1. people is \u2192 people are');
    expect(text).toContain('Grammar \u00b7 4 times \u00b7 in 4 drafts \u00b7 Learned');
    expect(text).toContain('\u2013 Old [people is] wise. (Draft four)');
    expect(text).toContain('\u2013 Young [people is] online all day!');
    expect(text).not.toContain('Cities grow');
  });
});

describe('the PDF', () => {
  const folder = mkdtempSync(`${tmpdir()}/ihw-notebook-`);
  afterAll(() => rmSync(folder, { recursive: true, force: true }));

  it('prints the title, the correction, its counts and its marked sentences', async () => {
    const made = await buildNotebookPdf(patterns, new Set(), {
      readFont: readFontFromDisk,
      i18n: testI18n(),
    });
    if (!made.ok) throw new Error(made.error);
    const path = `${folder}/notebook.pdf`;
    writeFileSync(path, made.bytes);
    const text = pdfText(path).replace(/\s+/g, ' ');
    expect(text).toContain('My mistakes');
    expect(text).toContain('people are');
    expect(text).toContain('4 times · in 4 drafts');
    expect(text).toContain('Old people is wise.');
    expect(pdfInfo(path).Title).toBe('My mistakes');
  }, 60_000);
});
