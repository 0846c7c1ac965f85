import { figureText } from './axis-scale';
import { checkChart, type CellValue, type ChartCheck } from './chart-check';
import { visualLimits, type ChartKind, type ChartVisual } from './visual-record';

/**
 * A chart as the writer types it: the texts of its fields as they stand, the figures as a grid
 * of rows (the categories) and columns (the series), each cell the text typed into it.
 */
export interface ChartDraft {
  readonly kind: ChartKind;
  readonly title: string;
  readonly units: string;
  readonly rows: readonly string[];
  readonly columns: readonly string[];
  /** One list per row, one text per column. */
  readonly cells: readonly (readonly string[])[];
}

export const MOST_ROWS = visualLimits.categories;
export const MOST_COLUMNS = visualLimits.series;

/** A fresh grid of three rows and two columns, to be drawn as bars. */
export function emptyDraft(): ChartDraft {
  return {
    kind: 'bar',
    title: '',
    units: '',
    rows: ['', '', ''],
    columns: ['', ''],
    cells: [
      ['', ''],
      ['', ''],
      ['', ''],
    ],
  };
}

/** The draft of a chart already made, to change its figures. */
export function draftOf(chart: ChartVisual): ChartDraft {
  return {
    kind: chart.kind,
    title: chart.title,
    units: chart.units,
    rows: chart.categories,
    columns: chart.series.map((series) => series.name),
    cells: chart.categories.map((_, row) =>
      chart.series.map((series) => figureText(series.values[row]).replace(/,/g, '')),
    ),
  };
}

const THOUSANDS = /^-?[1-9]\d{0,2}(,\d{3})+(\.\d+)?$/;
const DECIMAL = /^-?\d+([.,]\d+)?$/;

/**
 * A typed figure read as a number. Spaces group digits and are ignored; a comma is a decimal
 * mark (2,5 is two and a half, as the writer's own language writes it) unless it groups
 * thousands in the English way (2,500 and 1,250,000). A minus sign may be the hyphen or the
 * typographic one.
 */
export function parseFigure(text: string): CellValue {
  const compact = text.replace(/[\s\u00a0\u202f]/g, '').replace(/\u2212/g, '-');
  if (compact === '') return 'missing';
  if (THOUSANDS.test(compact)) return Number(compact.replace(/,/g, ''));
  if (DECIMAL.test(compact)) return Number(compact.replace(',', '.'));
  return 'not_number';
}

/** The draft checked as a chart: the chart itself, or every problem that stands in the way. */
export function checkDraft(draft: ChartDraft): ChartCheck {
  return checkChart({
    kind: draft.kind,
    title: draft.title,
    units: draft.units,
    categories: draft.rows,
    series: draft.columns.map((name, column) => ({
      name,
      values: draft.rows.map((_, row) => parseFigure(draft.cells[row]?.[column] ?? '')),
    })),
  });
}

export function withCell(draft: ChartDraft, row: number, column: number, text: string): ChartDraft {
  const cells = draft.cells.map((values, at) =>
    at === row ? values.map((value, index) => (index === column ? text : value)) : values,
  );
  return { ...draft, cells };
}

export function withRowName(draft: ChartDraft, row: number, name: string): ChartDraft {
  return { ...draft, rows: draft.rows.map((value, at) => (at === row ? name : value)) };
}

export function withColumnName(draft: ChartDraft, column: number, name: string): ChartDraft {
  return { ...draft, columns: draft.columns.map((value, at) => (at === column ? name : value)) };
}

export function withRowAdded(draft: ChartDraft): ChartDraft {
  if (draft.rows.length >= MOST_ROWS) return draft;
  return {
    ...draft,
    rows: [...draft.rows, ''],
    cells: [...draft.cells, draft.columns.map(() => '')],
  };
}

export function withRowRemoved(draft: ChartDraft, row: number): ChartDraft {
  if (draft.rows.length <= 1) return draft;
  return {
    ...draft,
    rows: draft.rows.filter((_, at) => at !== row),
    cells: draft.cells.filter((_, at) => at !== row),
  };
}

export function withColumnAdded(draft: ChartDraft): ChartDraft {
  if (draft.columns.length >= MOST_COLUMNS) return draft;
  return {
    ...draft,
    columns: [...draft.columns, ''],
    cells: draft.cells.map((values) => [...values, '']),
  };
}

export function withColumnRemoved(draft: ChartDraft, column: number): ChartDraft {
  if (draft.columns.length <= 1) return draft;
  return {
    ...draft,
    columns: draft.columns.filter((_, at) => at !== column),
    cells: draft.cells.map((values) => values.filter((_, at) => at !== column)),
  };
}
