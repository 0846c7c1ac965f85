// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { checkChart, type CellValue, type ChartCells } from './chart-check';
import type { ChartKind } from './visual-record';

function cells(changes: Partial<ChartCells> = {}): ChartCells {
  return {
    kind: 'bar',
    title: ' Visitors to a museum ',
    units: ' thousands ',
    categories: [' 2020 ', '2021', '2022'],
    series: [
      { name: ' Adults ', values: [10, 12, 15] },
      { name: 'Children', values: [4, 6, 9] },
    ],
    ...changes,
  };
}

const series = (count: number, values: CellValue[] = [1, 2, 3]) =>
  Array.from({ length: count }, (_, index) => ({ name: `S${index}`, values }));

describe('checkChart', () => {
  it('gives the chart with its texts trimmed when nothing is wrong', () => {
    expect(checkChart(cells())).toEqual({
      ok: true,
      visual: {
        kind: 'bar',
        title: 'Visitors to a museum',
        units: 'thousands',
        categories: ['2020', '2021', '2022'],
        series: [
          { name: 'Adults', values: [10, 12, 15] },
          { name: 'Children', values: [4, 6, 9] },
        ],
      },
    });
  });

  it.each<[string, Partial<ChartCells>, unknown[]]>([
    ['a blank title', { title: '  ' }, [{ code: 'title_missing' }]],
    ['a title too long', { title: 'x'.repeat(121) }, [{ code: 'text_long', max: 120 }]],
    [
      'a label too long',
      { categories: ['a'.repeat(41), 'b', 'c'] },
      [{ code: 'text_long', max: 40 }],
    ],
    [
      'a missing value',
      { series: [{ name: 'A', values: [1, 'missing', 3] }] },
      [{ code: 'value_missing', row: 1, column: 0 }],
    ],
    [
      'a row with fewer values than categories',
      { series: [{ name: 'A', values: [1, 2] }] },
      [{ code: 'value_missing', row: 2, column: 0 }],
    ],
    [
      'a value that is not a number',
      { series: [{ name: 'A', values: [1, 'not_number', 3] }] },
      [{ code: 'value_not_number', row: 1, column: 0 }],
    ],
    ['seven series', { series: series(7) }, [{ code: 'series_many', max: 6 }]],
    ['no series', { series: [] }, [{ code: 'series_few' }]],
    [
      'no categories',
      { categories: [], series: series(1, []) },
      [{ code: 'categories_few', min: 1 }],
    ],
    [
      'thirteen categories',
      {
        categories: Array.from({ length: 13 }, (_, i) => `C${i}`),
        series: series(1, Array(13).fill(1)),
      },
      [{ code: 'categories_many', max: 12 }],
    ],
    ['a blank category', { categories: ['a', ' ', 'c'] }, [{ code: 'category_missing', row: 1 }]],
    [
      'a blank series name beside another series',
      { series: [{ name: '', values: [1, 2, 3] }, ...series(1)] },
      [{ code: 'series_name_missing', column: 0 }],
    ],
  ])('refuses %s', (_, changes, problems) => {
    expect(checkChart(cells(changes))).toEqual({ ok: false, problems });
  });

  it('names no series when there is only one', () => {
    expect(checkChart(cells({ series: [{ name: ' ', values: [1, 2, 3] }] })).ok).toBe(true);
  });

  it('reports every problem at once', () => {
    const checked = checkChart(
      cells({ title: '', series: [...series(6), { name: 'S6', values: [1, 'missing', 3] }] }),
    );
    expect(checked.ok ? [] : checked.problems.map((problem) => problem.code)).toEqual([
      'title_missing',
      'series_many',
      'value_missing',
    ]);
  });

  it.each<[ChartKind, CellValue[], unknown[]]>([
    ['bar', [5, -2, 3], []],
    ['line', [5, -2, 3], []],
    ['table', [5, -2, 3], []],
    ['pie', [5, -2, 3], [{ code: 'value_negative', row: 1, column: 0 }]],
    ['pie', [0, 0, 0], [{ code: 'pie_empty', column: 0 }]],
  ])('a %s chart with the values %j has the problems %j', (kind, values, problems) => {
    const checked = checkChart(cells({ kind, series: [{ name: 'A', values }] }));
    expect(checked.ok ? [] : checked.problems).toEqual(problems);
  });

  it.each<[ChartKind, number, unknown[]]>([
    ['line', 1, [{ code: 'categories_few', min: 2 }]],
    ['pie', 1, [{ code: 'categories_few', min: 2 }]],
    ['pie', 9, [{ code: 'categories_many', max: 8 }]],
    ['bar', 1, []],
  ])('a %s chart of %i categories has the problems %j', (kind, count, problems) => {
    const categories = Array.from({ length: count }, (_, i) => `C${i}`);
    const checked = checkChart(
      cells({ kind, categories, series: [{ name: 'A', values: Array(count).fill(4) }] }),
    );
    expect(checked.ok ? [] : checked.problems).toEqual(problems);
  });

  it('allows at most four pies', () => {
    const checked = checkChart(cells({ kind: 'pie', series: series(5) }));
    expect(checked.ok ? [] : checked.problems).toEqual([{ code: 'pies_many', max: 4 }]);
  });
});
