import type { LibraryDocument, StoredAssessment } from '../../documents/document-record';
import type { I18n } from '../../i18n/bind-i18n';
import type { AssessmentIssue } from '../assessment-result';
import { colour } from './colour';
import { numberedEssay } from './numbered-essay';
import type { PageWriter } from './page-writer';
import { issueColours, palette } from './palette';
import { nextBaseline, sectionTitle } from './report-section';
import { drawArrow } from './shapes';
import { upperCase } from './upper-case';
import { layOutVisual } from './visual-pdf';

const DETAIL_X = 148;
const DETAIL_WIDTH = 389.28;
const NUMBER_X = 65;

/** The assessed essay with its numbered marks; answers the issues in number order. */
export function layOutEssay(
  writer: PageWriter,
  document: LibraryDocument,
  assessment: StoredAssessment,
  i18n: I18n,
): readonly number[] {
  writer.gap(14);
  writer.ensure(80);
  sectionTitle(writer, i18n.m.pdf.essayTitle);
  if (document.prompt.trim() !== '') {
    writer.gap(2);
    writer.text(
      document.prompt,
      { role: 'serifItalic', size: 9.6, colour: palette.subtle },
      { leading: 13.5 },
    );
  }
  if (document.visual) {
    writer.gap(8);
    layOutVisual(writer, document.visual);
  }
  writer.gap(10);
  const essay = numberedEssay(assessment.text, assessment.result.issues);
  for (const paragraph of essay.paragraphs) {
    writer.paragraph(paragraph, { leading: 17 });
    writer.gap(8);
  }
  return essay.numbered;
}

function correction(writer: PageWriter, issue: AssessmentIssue, number: number, i18n: I18n): void {
  writer.ensure(40);
  writer.rule();
  writer.gap(10);
  const ink = issueColours[issue.type];
  writer.gap(3);
  const baseline = nextBaseline(writer, 14);
  writer.page.drawCircle({
    x: NUMBER_X,
    y: baseline + 3,
    size: 7,
    color: colour(ink),
    opacity: 0.16,
  });
  const numberStyle = { role: 'sansBold', size: 8, colour: ink } as const;
  const label = String(number);
  writer.draw(label, numberStyle, NUMBER_X - writer.width(label, numberStyle) / 2, baseline + 0.2);
  const typeStyle = { role: 'sansBold', size: 7.4, colour: ink } as const;
  writer.draw(upperCase(i18n.m.issues[issue.type]), typeStyle, 80, baseline);
  const quote = `\u201c${issue.quote}\u201d`;
  writer.text(
    quote,
    { role: 'serif', size: 10, colour: palette.muted },
    { x: DETAIL_X, width: DETAIL_WIDTH, leading: 14 },
  );
  if (issue.suggestion !== '' && issue.suggestion !== issue.quote) {
    const arrowBaseline = nextBaseline(writer, 14);
    drawArrow(writer.page, DETAIL_X, arrowBaseline + 6.5, 8, palette.success);
    const style = { role: 'serifBold', size: 10, colour: palette.success } as const;
    writer.text(issue.suggestion, style, { x: 162, width: 375.28, leading: 14 });
  }
  if (issue.explanation !== '') {
    const style = { role: 'sans', size: 8.8, colour: palette.subtle } as const;
    writer.text(issue.explanation, style, { x: DETAIL_X, width: DETAIL_WIDTH, leading: 12.5 });
  }
  writer.gap(6);
}

/** One entry per numbered mark: its number, kind, quote, suggestion and explanation. */
export function layOutCorrections(
  writer: PageWriter,
  issues: readonly AssessmentIssue[],
  numbered: readonly number[],
  i18n: I18n,
): void {
  if (numbered.length === 0) return;
  writer.gap(8);
  writer.ensure(60);
  sectionTitle(writer, i18n.m.pdf.corrections);
  numbered.forEach((issue, index) => correction(writer, issues[issue], index + 1, i18n));
}
