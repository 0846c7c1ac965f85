import { visualLimits, type ChartKind, type ChartVisual } from './visual-record';

/** A cell as it arrives: a number, nothing at all, or something that is not a number. */
export type CellValue = number | 'missing' | 'not_number';

/** A chart's figures before they are checked: labels untrimmed, cells not yet numbers. */
export interface ChartCells {
  readonly kind: ChartKind;
  readonly title: string;
  readonly units: string;
  readonly categories: readonly string[];
  readonly series: readonly { readonly name: string; readonly values: readonly CellValue[] }[];
}

/**
 * What stops a table of figures from being drawn. Rows are categories and columns series, both
 * counted from 0; each problem names the place the writer has to mend.
 */
export type ChartProblem =
  | { readonly code: 'title_missing' }
  | { readonly code: 'text_long'; readonly max: number }
  | { readonly code: 'categories_few'; readonly min: number }
  | { readonly code: 'categories_many'; readonly max: number }
  | { readonly code: 'category_missing'; readonly row: number }
  | { readonly code: 'series_few' }
  | { readonly code: 'series_many'; readonly max: number }
  | { readonly code: 'pies_many'; readonly max: number }
  | { readonly code: 'series_name_missing'; readonly column: number }
  | { readonly code: 'value_missing'; readonly row: number; readonly column: number }
  | { readonly code: 'value_not_number'; readonly row: number; readonly column: number }
  | { readonly code: 'value_negative'; readonly row: number; readonly column: number }
  | { readonly code: 'pie_empty'; readonly column: number };

export type ChartCheck =
  | { readonly ok: true; readonly visual: ChartVisual }
  | { readonly ok: false; readonly problems: readonly ChartProblem[] };

/** The fewest and most categories a kind of chart can show. */
export function categoryRange(kind: ChartKind): { min: number; max: number } {
  if (kind === 'pie') return { min: 2, max: visualLimits.slices };
  return { min: kind === 'line' ? 2 : 1, max: visualLimits.categories };
}

/** The most series a kind of chart can show: pies side by side take more room than bars. */
export function seriesLimit(kind: ChartKind): number {
  return kind === 'pie' ? visualLimits.pies : visualLimits.series;
}

function textProblems(cells: ChartCells): ChartProblem[] {
  const problems: ChartProblem[] = [];
  if (cells.title.trim() === '') problems.push({ code: 'title_missing' });
  else if (cells.title.trim().length > visualLimits.title) {
    problems.push({ code: 'text_long', max: visualLimits.title });
  }
  const labels = [...cells.categories, ...cells.series.map((series) => series.name), cells.units];
  if (labels.some((label) => label.trim().length > visualLimits.label)) {
    problems.push({ code: 'text_long', max: visualLimits.label });
  }
  return problems;
}

function shapeProblems(cells: ChartCells): ChartProblem[] {
  const problems: ChartProblem[] = [];
  const { min, max } = categoryRange(cells.kind);
  const rows = cells.categories.length;
  if (rows < min) problems.push({ code: 'categories_few', min });
  if (rows > max) problems.push({ code: 'categories_many', max });
  const columns = cells.series.length;
  if (columns === 0) problems.push({ code: 'series_few' });
  if (columns > seriesLimit(cells.kind)) {
    const code = cells.kind === 'pie' ? 'pies_many' : 'series_many';
    problems.push({ code, max: seriesLimit(cells.kind) });
  }
  return problems;
}

function nameProblems(cells: ChartCells): ChartProblem[] {
  const problems: ChartProblem[] = [];
  cells.categories.forEach((category, row) => {
    if (category.trim() === '') problems.push({ code: 'category_missing', row });
  });
  // A single series needs no name: it is the chart itself, and no legend is drawn for it.
  if (cells.series.length > 1) {
    cells.series.forEach((series, column) => {
      if (series.name.trim() === '') problems.push({ code: 'series_name_missing', column });
    });
  }
  return problems;
}

function cellProblems(cells: ChartCells): ChartProblem[] {
  const problems: ChartProblem[] = [];
  cells.series.forEach((series, column) => {
    cells.categories.forEach((_, row) => {
      const value = series.values[row] ?? 'missing';
      if (value === 'missing' || value === 'not_number') {
        problems.push({
          code: value === 'missing' ? 'value_missing' : 'value_not_number',
          row,
          column,
        });
      } else if (cells.kind === 'pie' && value < 0) {
        problems.push({ code: 'value_negative', row, column });
      }
    });
  });
  return problems;
}

// A pie stands for a whole: with every share at zero there is nothing to divide.
function pieProblems(cells: ChartCells): ChartProblem[] {
  if (cells.kind !== 'pie') return [];
  const problems: ChartProblem[] = [];
  cells.series.forEach((series, column) => {
    const shares = series.values.slice(0, cells.categories.length);
    const total = shares.reduce<number>(
      (sum, value) => sum + (typeof value === 'number' ? value : 0),
      0,
    );
    if (shares.every((value) => typeof value === 'number') && total <= 0) {
      problems.push({ code: 'pie_empty', column });
    }
  });
  return problems;
}

/**
 * Checks a chart's figures and, when nothing is wrong, gives the chart with its texts trimmed.
 * Every problem is reported at once, so the writer can mend them all in one go.
 */
export function checkChart(cells: ChartCells): ChartCheck {
  const problems = [
    ...textProblems(cells),
    ...shapeProblems(cells),
    ...nameProblems(cells),
    ...cellProblems(cells),
    ...pieProblems(cells),
  ];
  if (problems.length > 0) return { ok: false, problems };
  return {
    ok: true,
    visual: {
      kind: cells.kind,
      title: cells.title.trim(),
      units: cells.units.trim(),
      categories: cells.categories.map((category) => category.trim()),
      series: cells.series.map((series) => ({
        name: series.name.trim(),
        values: series.values.slice(0, cells.categories.length) as number[],
      })),
    },
  };
}
