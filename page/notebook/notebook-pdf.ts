import { writePdf, type PdfOutcome, type PdfSources } from '../assessment/pdf/build-pdf';
import { colour } from '../assessment/pdf/colour';
import type { PageWriter } from '../assessment/pdf/page-writer';
import { issueColours, palette } from '../assessment/pdf/palette';
import { nextBaseline } from '../assessment/pdf/report-section';
import { drawArrow } from '../assessment/pdf/shapes';
import type { TextToken } from '../assessment/pdf/text-token';
import { upperCase } from '../assessment/pdf/upper-case';
import type { I18n } from '../i18n/bind-i18n';
import { EXPORTED_EXAMPLES, patternExamples, type PatternExample } from './examples';
import type { MistakePattern } from './mistake-patterns';
import { countsLine, statusWords, totalsLine } from './pattern-texts';

const DETAIL_X = 76;
const DETAIL_WIDTH = 461.28;

function heading(writer: PageWriter, i18n: I18n, patterns: readonly MistakePattern[], now: Date) {
  const { m } = i18n;
  writer.text(
    m.notebook.title,
    { role: 'serifBold', size: 24, colour: palette.ink },
    { leading: 32 },
  );
  const facts = `${i18n.fmt(m.notebook.printedOn, { date: i18n.date(now) })}   \u00b7   ${totalsLine(i18n, patterns)}`;
  writer.text(facts, { role: 'sans', size: 9.5, colour: palette.subtle }, { leading: 14 });
  writer.gap(14);
}

function example(writer: PageWriter, item: PatternExample, ink: string): void {
  const base = { role: 'serifItalic', size: 9.6, colour: palette.muted } as const;
  const { context, occurrence } = item;
  const tokens: TextToken[] = context
    ? [
        { text: context.before, ...base },
        { text: context.quote, ...base, colour: palette.ink, mark: ink },
        { text: context.after, ...base },
      ]
    : [{ text: occurrence.quote, ...base, mark: ink }];
  tokens.push({
    text: `  \u2014 ${occurrence.title}`,
    ...base,
    role: 'sans',
    size: 8.4,
    colour: palette.subtle,
  });
  writer.paragraph(
    tokens.filter((token) => token.text !== ''),
    { x: DETAIL_X, width: DETAIL_WIDTH, leading: 14 },
  );
  writer.gap(3);
}

function pattern(
  writer: PageWriter,
  i18n: I18n,
  item: MistakePattern,
  learned: ReadonlySet<string>,
) {
  const ink = issueColours[item.type];
  writer.ensure(70);
  writer.rule();
  writer.gap(12);
  const baseline = nextBaseline(writer, 14);
  writer.page.drawCircle({ x: 62, y: baseline + 3, size: 4, color: colour(ink) });
  const typeStyle = { role: 'sansBold', size: 7.6, colour: ink } as const;
  const typeWidth = writer.draw(upperCase(i18n.m.issues[item.type]), typeStyle, DETAIL_X, baseline);
  const notes = [countsLine(i18n, item), ...statusWords(i18n, item, learned)].join('  \u00b7  ');
  writer.draw(
    notes,
    { role: 'sans', size: 8.4, colour: palette.subtle },
    DETAIL_X + typeWidth + 12,
    baseline,
  );
  writer.gap(16);
  writer.text(
    item.quote,
    { role: 'serif', size: 11, colour: palette.ink },
    { x: DETAIL_X, width: DETAIL_WIDTH, leading: 15 },
  );
  if (item.suggestion !== '' && item.suggestion !== item.quote) {
    const arrowBaseline = nextBaseline(writer, 15);
    drawArrow(writer.page, DETAIL_X, arrowBaseline + 7, 8, palette.success);
    const style = { role: 'serifBold', size: 11, colour: palette.success } as const;
    writer.text(item.suggestion, style, {
      x: DETAIL_X + 14,
      width: DETAIL_WIDTH - 14,
      leading: 15,
    });
  }
  writer.gap(6);
  for (const shown of patternExamples(item, EXPORTED_EXAMPLES)) example(writer, shown, ink);
  writer.gap(8);
}

/** The notebook as a printable PDF for a teacher: the patterns with counts and examples. */
export async function buildNotebookPdf(
  patterns: readonly MistakePattern[],
  learned: ReadonlySet<string>,
  sources: PdfSources = {},
): Promise<PdfOutcome> {
  const now = sources.now ?? new Date();
  try {
    return await writePdf(
      JSON.stringify(patterns),
      (writer, i18n) => {
        heading(writer, i18n, patterns, now);
        for (const item of patterns) pattern(writer, i18n, item, learned);
      },
      (i18n) => ({
        title: i18n.m.notebook.title,
        subject: i18n.m.notebook.subtitle,
        language: i18n.lang,
      }),
      { ...sources, now },
    );
  } catch (error) {
    return { ok: false, error: error instanceof Error ? error.message : String(error) };
  }
}
