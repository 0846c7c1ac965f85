// @vitest-environment node
import { PDFDocument } from 'pdf-lib';
import { beforeAll, describe, expect, it } from 'vitest';
import { examIds } from '../../documents/exams';
import { bankQuestions } from '../../documents/bank/question-bank';
import { sampleQuestions } from '../../documents/sample-questions';
import { tasksOfExam } from '../../documents/tasks';
import { visualScene } from '../../documents/visual/visual-scene';
import { exampleEssay } from '../../home/example-essay';
import { catalogTexts } from '../../i18n/catalog-leaves';
import { catalog as en } from '../../locales/en/index';
import { catalog as ru } from '../../locales/ru/index';
import { catalog as uz } from '../../locales/uz/index';
import { fontRuns, type TextRole } from './font-runs';
import { embedFonts, type PdfFonts } from './pdf-fonts';
import { diskFontFiles } from './pdf-test-support';

// Every text the application itself puts into a PDF must print with the nine role fonts alone,
// in whichever role layout sets it: no letter of a catalog, a sample question or its visual, a
// structure or the example essay may come out as a stand-in.

const ROLES: readonly TextRole[] = ['serif', 'serifItalic', 'serifBold', 'sans', 'sansBold'];

const sources: ReadonlyArray<[string, string[]]> = [
  ['the English catalog', catalogTexts(en).map(([, text]) => text)],
  ['the Russian catalog', catalogTexts(ru).map(([, text]) => text)],
  ['the Uzbek catalog (structures included)', catalogTexts(uz).map(([, text]) => text)],
  [
    'the sample questions',
    examIds.flatMap((exam) =>
      tasksOfExam(exam).flatMap((spec) => [...sampleQuestions(exam, spec.task)]),
    ),
  ],
  [
    'the visuals of the sample questions',
    bankQuestions('ielts_academic', 'task1').flatMap((question) =>
      question.visual
        ? visualScene(question.visual).shapes.flatMap((shape) =>
            shape.kind === 'text' ? [shape.text] : [],
          )
        : [],
    ),
  ],
  [
    'the example essay',
    Object.values(exampleEssay).filter((value): value is string => typeof value === 'string'),
  ],
];

let fonts: PdfFonts;

beforeAll(async () => {
  fonts = await embedFonts(await PDFDocument.create(), await diskFontFiles());
});

function uncovered(texts: readonly string[]): string[] {
  const characters = new Set(texts.join('').replace(/\s/g, ''));
  return [...characters].flatMap((character) =>
    ROLES.filter((role) => {
      const runs = fontRuns(fonts, role, character);
      return runs.map((run) => run.text).join('') !== character;
    }).map(
      (role) => `${role}: ${character} (U+${character.codePointAt(0)!.toString(16).toUpperCase()})`,
    ),
  );
}

describe('the fonts of the PDF', () => {
  it.each(sources)('print every character of %s', (_name, texts) => {
    expect(texts.length).toBeGreaterThan(0);
    expect(uncovered(texts)).toEqual([]);
  });

  it('would notice a letter they lack, such as the Uzbek ҳ', () => {
    expect(uncovered(['ҳ'])).toHaveLength(ROLES.length);
  });
});
