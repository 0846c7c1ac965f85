import type { LibraryDocument } from '../../documents/document-record';
import type { I18n } from '../../i18n/bind-i18n';
import { paperBandOf, paperBandScore, paperBandText } from '../paper-band';
import { paperTimeText } from '../paper-time-text';
import { scoreText } from '../score';
import { layOutDocument, writePdf, type PdfOutcome, type PdfSources } from './build-pdf';
import { examTaskName } from './exam-task-name';
import { COLUMN_RIGHT, COLUMN_X } from './geometry';
import type { PageWriter } from './page-writer';
import { palette } from './palette';
import { drawNightHeader } from './report-header';
import { nextBaseline, sectionTitle } from './report-section';

const BODY_TOP = 633.89;
const SEPARATOR = '   \u00b7   ';
const NAME_STYLE = { role: 'sansBold', size: 10.5, colour: palette.ink } as const;
const SCORE_STYLE = { role: 'serifBold', size: 15, colour: palette.clay } as const;
const NOTE_STYLE = { role: 'sans', size: 9.3, colour: palette.muted } as const;

// One task in the summary: its name and result, then its length and question.
function taskLine(writer: PageWriter, document: LibraryDocument, i18n: I18n): void {
  const { m } = i18n;
  writer.ensure(48);
  writer.rule();
  writer.gap(12);
  const baseline = nextBaseline(writer, 16);
  writer.draw(examTaskName(m, document.exam, document.task), NAME_STYLE, COLUMN_X, baseline);
  const newest = document.assessments[0];
  const score = newest ? scoreText(newest.result) : '\u2014';
  writer.draw(score, SCORE_STYLE, COLUMN_RIGHT - writer.width(score, SCORE_STYLE), baseline);
  writer.gap(18);
  const facts = [i18n.plural(m.pdf.words, document.words)];
  if (!newest) facts.push(m.paper.report.notAssessed);
  writer.text(facts.join(SEPARATOR), NOTE_STYLE, { leading: 13.5 });
  writer.gap(8);
}

/** The first page of a paper's report: its band or levels, and each task's result. */
function layOutSummary(writer: PageWriter, documents: readonly LibraryDocument[], i18n: I18n) {
  const { m } = i18n;
  const paper = documents[0].paper!;
  const paperBand = paperBandOf(documents);
  drawNightHeader(
    writer,
    {
      title: m.paper.pdf.title,
      name: paper.title,
      lines: [
        `${m.pdf.date}: ${i18n.date(paper.startedAt, true)}`,
        `${m.exams[paper.exam].name}${SEPARATOR}${m.paper.pdf.timeUsed}: ${paperTimeText(i18n, paper, Date.now())}`,
      ],
    },
    paperBand ? paperBandScore(paperBand) : null,
    i18n,
  );
  writer.y = BODY_TOP;
  const ielts = paper.exam !== 'cefr';
  const headline = ielts
    ? `${m.paper.report.writingBand}: ${paperBand ? paperBandText(paperBand) : '\u2014'}`
    : m.paper.report.levelsTitle;
  writer.text(headline, { role: 'serifBold', size: 19, colour: palette.ink }, { leading: 24 });
  writer.gap(4);
  const note = ielts
    ? paperBand
      ? m.paper.report.bandRule
      : m.paper.report.bandWaiting
    : m.paper.report.levelsWaiting;
  writer.text(note, { role: 'sans', size: 10, colour: palette.muted }, { leading: 15 });
  writer.gap(18);
  sectionTitle(writer, m.paper.report.tasksTitle);
  writer.gap(4);
  for (const document of documents) taskLine(writer, document, i18n);
}

/**
 * The report of a whole paper as one PDF: a first page with the paper's band (or each task's
 * level) and every task's result, then each task on pages of its own, as its assessment report
 * when it has one and as the essay when it has none.
 */
export async function buildPaperPdf(
  documents: readonly LibraryDocument[],
  sources: PdfSources = {},
): Promise<PdfOutcome> {
  const paper = documents[0]?.paper;
  if (!paper) return { ok: false, error: 'not_a_paper' };
  const newest = documents.map((document) => document.assessments[0] ?? null);
  const languages = new Set(newest.flatMap((assessment) => assessment?.feedbackLanguage ?? []));
  try {
    return await writePdf(
      JSON.stringify(documents),
      (writer, i18n) => {
        layOutSummary(writer, documents, i18n);
        documents.forEach((document, index) => {
          writer.newPage();
          layOutDocument(writer, document, newest[index], i18n);
        });
      },
      (i18n) => ({
        title: `${paper.title} \u2014 ${i18n.m.pdf.reportTitle}`,
        subject: `${i18n.m.exams[paper.exam].name} \u00b7 ${i18n.m.paper.fullPaper}`,
        language: languages.size === 1 ? [...languages][0] : 'en',
      }),
      sources,
    );
  } catch (error) {
    return { ok: false, error: error instanceof Error ? error.message : String(error) };
  }
}
