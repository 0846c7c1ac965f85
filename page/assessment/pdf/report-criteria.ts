import { formatBand } from '../../documents/format-band';
import type { I18n } from '../../i18n/bind-i18n';
import type { CriterionScore } from '../assessment-result';
import { bandCells } from '../band-scale';
import { colour } from './colour';
import { fitText } from './fit-text';
import { COLUMN_RIGHT, COLUMN_X } from './geometry';
import type { PageWriter } from './page-writer';
import { palette } from './palette';
import { nextBaseline, sectionTitle, smallLabel } from './report-section';
import { drawArrow, drawCheck } from './shapes';

const CELLS_X = 307.28;
const CELLS_WIDTH = 150;
const CELL_GAP = 3;
const CELL_HEIGHT = 5;
const NAME_GAP = 12;
const ITEM_LEADING = 13;

type Icon = typeof drawCheck;

function criterionName(criterion: CriterionScore, i18n: I18n): string {
  const names = i18n.m.criteria as Readonly<Record<string, string>>;
  return Object.hasOwn(names, criterion.key) ? names[criterion.key] : criterion.name;
}

function drawCells(writer: PageWriter, criterion: CriterionScore, baseline: number): void {
  const fills = bandCells(criterion.score, criterion.max);
  const width = (CELLS_WIDTH - CELL_GAP * (fills.length - 1)) / fills.length;
  fills.forEach((fill, index) => {
    const x = CELLS_X + index * (width + CELL_GAP);
    const box = { x, y: baseline + 1, height: CELL_HEIGHT };
    writer.page.drawRectangle({ ...box, width, color: colour(palette.line) });
    if (fill > 0)
      writer.page.drawRectangle({ ...box, width: width * fill, color: colour(palette.spark) });
  });
}

function drawScore(writer: PageWriter, criterion: CriterionScore, baseline: number): void {
  const score = criterion.max === 9 ? formatBand(criterion.score) : String(criterion.score);
  const scoreStyle = { role: 'serifBold', size: 15, colour: palette.clay } as const;
  const maxStyle = { role: 'sans', size: 8.5, colour: palette.subtle } as const;
  const outOf = ` / ${criterion.max}`;
  const maxWidth = writer.width(outOf, maxStyle);
  const x = COLUMN_RIGHT - maxWidth - writer.width(score, scoreStyle);
  const scoreWidth = writer.draw(score, scoreStyle, x, baseline);
  writer.draw(outOf, maxStyle, x + scoreWidth, baseline);
}

function itemList(
  writer: PageWriter,
  heading: string,
  items: readonly string[],
  icon: Icon,
  ink: string,
): void {
  if (items.length === 0) return;
  writer.gap(5);
  writer.ensure(26);
  smallLabel(writer, heading, { role: 'sansBold', size: 7, colour: palette.subtle });
  writer.gap(11);
  const style = { role: 'sans', size: 9.2, colour: palette.ink } as const;
  for (const item of items) {
    const baseline = nextBaseline(writer, ITEM_LEADING);
    icon(writer.page, 59, baseline + 6.8, 7, ink);
    writer.text(item, style, { x: 72, width: 465.28, leading: ITEM_LEADING });
  }
}

function criterionRow(writer: PageWriter, criterion: CriterionScore, i18n: I18n): void {
  writer.ensure(78);
  writer.rule();
  writer.gap(14);
  const baseline = writer.y - 4;
  // A long criterion name in a wordy language would otherwise run into the band cells.
  const name = fitText(
    writer.fonts,
    'sansBold',
    criterionName(criterion, i18n),
    10.5,
    CELLS_X - NAME_GAP - COLUMN_X,
    8.5,
  );
  writer.draw(
    name.text,
    { role: 'sansBold', size: name.size, colour: palette.ink },
    COLUMN_X,
    baseline,
  );
  drawCells(writer, criterion, baseline);
  drawScore(writer, criterion, baseline);
  writer.gap(20);
  if (criterion.summary !== '') {
    writer.text(
      criterion.summary,
      { role: 'sans', size: 9.3, colour: palette.muted },
      { leading: 13.5 },
    );
  }
  itemList(writer, i18n.m.pdf.strengths, criterion.strengths, drawCheck, palette.success);
  itemList(writer, i18n.m.pdf.improvements, criterion.improvements, drawArrow, palette.clay);
  writer.gap(8);
}

/** Every criterion with its score, band cells, summary, strengths and improvements. */
export function layOutCriteria(
  writer: PageWriter,
  criteria: readonly CriterionScore[],
  i18n: I18n,
): void {
  if (criteria.length === 0) return;
  writer.gap(12);
  writer.ensure(60);
  sectionTitle(writer, i18n.m.pdf.criteria);
  writer.gap(4);
  for (const criterion of criteria) criterionRow(writer, criterion, i18n);
}
