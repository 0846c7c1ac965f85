import type { LibraryDocument, StoredAssessment } from '../../documents/document-record';
import type { I18n } from '../../i18n/bind-i18n';
import type { OverallScore } from '../assessment-result';
import { humanizeKey } from '../score';
import { colour } from './colour';
import { examTaskName } from './exam-task-name';
import { fitText } from './fit-text';
import type { TextRole } from './font-runs';
import { COLUMN_X, PAGE_HEIGHT, PAGE_WIDTH } from './geometry';
import type { PageWriter } from './page-writer';
import { palette } from './palette';
import { drawDial } from './report-dial';
import { drawMark } from './shapes';

const BAND_HEIGHT = 178;
const TITLE_WIDTH = 339.28;
const SEPARATOR = '   \u00b7   ';

interface FittedLine {
  readonly role: TextRole;
  readonly size: number;
  readonly minSize: number;
  readonly colour: string;
}

function fittedLine(writer: PageWriter, text: string, line: FittedLine, baseline: number): void {
  const fitted = fitText(writer.fonts, line.role, text, line.size, TITLE_WIDTH, line.minSize);
  writer.draw(
    fitted.text,
    { role: line.role, size: fitted.size, colour: line.colour },
    COLUMN_X,
    baseline,
  );
}

function nightBand(writer: PageWriter): void {
  const page = writer.page;
  page.drawRectangle({
    x: 0,
    y: PAGE_HEIGHT - BAND_HEIGHT,
    width: PAGE_WIDTH,
    height: BAND_HEIGHT,
    color: colour(palette.night),
  });
  page.drawCircle({ x: 525.28, y: 801.89, size: 120, color: colour(palette.spark), opacity: 0.08 });
  page.drawCircle({ x: 485.28, y: 751.89, size: 70, color: colour(palette.amber), opacity: 0.06 });
}

function factsLine(assessment: StoredAssessment, i18n: I18n): string {
  const { result } = assessment;
  const words = result.word_count.count || assessment.wordCount;
  const facts = [
    examTaskName(i18n.m, assessment.exam, assessment.task),
    i18n.plural(i18n.m.pdf.words, words),
  ];
  if (result.model !== undefined) facts.push(humanizeKey(result.model));
  return facts.join(SEPARATOR);
}

/** What the dark band says: its title, the draft's or paper's name, and two small lines. */
export interface HeaderTexts {
  readonly title: string;
  readonly name: string;
  readonly lines: readonly [string, string];
}

/**
 * The dark band across the top of a report's first page, with its titles and, for a result,
 * the dial.
 */
export function drawNightHeader(
  writer: PageWriter,
  texts: HeaderTexts,
  overall: OverallScore | null,
  i18n: I18n,
): void {
  nightBand(writer);
  drawMark(writer.page, COLUMN_X, 807.89, 16, palette.amber);
  const brand = { role: 'sansBold', size: 9, colour: palette.cream } as const;
  writer.draw(i18n.m.common.appName, brand, 80, 794.89);
  const small = { role: 'sans', size: 8.5, minSize: 7, colour: palette.creamMuted } as const;
  fittedLine(
    writer,
    texts.title,
    { role: 'serifBold', size: 25, minSize: 17, colour: palette.cream },
    755.89,
  );
  fittedLine(
    writer,
    texts.name,
    { role: 'serifItalic', size: 13, minSize: 10, colour: palette.amber },
    733.89,
  );
  fittedLine(writer, texts.lines[0], small, 709.89);
  fittedLine(writer, texts.lines[1], small, 693.89);
  if (overall) drawDial(writer, writer.page, overall, i18n);
}

/** The dark band across the top of the report's first page, with its titles and the dial. */
export function drawReportHeader(
  writer: PageWriter,
  document: LibraryDocument,
  assessment: StoredAssessment,
  i18n: I18n,
): void {
  const date = `${i18n.m.pdf.date}: ${i18n.date(assessment.createdAt, true)}`;
  drawNightHeader(
    writer,
    {
      title: i18n.m.pdf.reportTitle,
      name: document.title,
      lines: [date, factsLine(assessment, i18n)],
    },
    assessment.result.overall,
    i18n,
  );
}
