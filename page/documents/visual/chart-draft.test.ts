// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  checkDraft,
  draftOf,
  emptyDraft,
  MOST_COLUMNS,
  parseFigure,
  withCell,
  withColumnAdded,
  withColumnName,
  withColumnRemoved,
  withRowAdded,
  withRowName,
  withRowRemoved,
  type ChartDraft,
} from './chart-draft';
import { barFixture } from './visual-fixtures';

describe('parseFigure', () => {
  it.each<[string, number | string]>([
    ['42', 42],
    [' 3.5 ', 3.5],
    ['2,5', 2.5],
    ['2,500', 2500],
    ['1,250,000', 1250000],
    ['0,125', 0.125],
    ['12 500', 12500],
    ['-4', -4],
    ['\u22124', -4],
    ['', 'missing'],
    ['   ', 'missing'],
    ['abc', 'not_number'],
    ['12%', 'not_number'],
    ['1.2.3', 'not_number'],
    ['2,50,0', 'not_number'],
  ])('reads “%s” as %s', (text, value) => {
    expect(parseFigure(text)).toBe(value);
  });
});

function filled(): ChartDraft {
  let draft = { ...emptyDraft(), title: 'Rainfall', units: 'mm' };
  draft = withRowName(withRowName(withRowName(draft, 0, 'Jan'), 1, 'Feb'), 2, 'Mar');
  draft = withColumnName(withColumnName(draft, 0, 'North'), 1, 'South');
  const figures = [
    ['10', '4'],
    ['12,5', '6'],
    ['9', '3'],
  ];
  figures.forEach((row, r) => row.forEach((text, c) => (draft = withCell(draft, r, c, text))));
  return draft;
}

describe('a chart draft', () => {
  it('checks into a chart once every field and figure is filled in', () => {
    expect(checkDraft(filled())).toEqual({
      ok: true,
      visual: {
        kind: 'bar',
        title: 'Rainfall',
        units: 'mm',
        categories: ['Jan', 'Feb', 'Mar'],
        series: [
          { name: 'North', values: [10, 12.5, 9] },
          { name: 'South', values: [4, 6, 3] },
        ],
      },
    });
  });

  it('names the cells that hold no figure or something else', () => {
    const draft = withCell(withCell(filled(), 1, 0, ''), 2, 1, 'n/a');
    expect(checkDraft(draft)).toEqual({
      ok: false,
      problems: [
        { code: 'value_missing', row: 1, column: 0 },
        { code: 'value_not_number', row: 2, column: 1 },
      ],
    });
  });

  it('keeps the grid square as rows and columns come and go', () => {
    let draft = withColumnAdded(withRowAdded(filled()));
    expect(draft.cells).toHaveLength(4);
    expect(draft.cells.every((row) => row.length === 3)).toBe(true);
    draft = withColumnRemoved(withRowRemoved(draft, 0), 0);
    expect(draft.rows).toEqual(['Feb', 'Mar', '']);
    expect(draft.columns).toEqual(['South', '']);
    expect(draft.cells).toEqual([
      ['6', ''],
      ['3', ''],
      ['', ''],
    ]);
  });

  it('adds no column beyond the most a chart can hold, and never removes the last', () => {
    let draft = emptyDraft();
    for (let turn = 0; turn < 10; turn += 1) draft = withColumnAdded(draft);
    expect(draft.columns).toHaveLength(MOST_COLUMNS);
    for (let turn = 0; turn < 10; turn += 1) draft = withColumnRemoved(draft, 0);
    expect(draft.columns).toHaveLength(1);
  });

  it('starts from a chart already made and checks back into the same chart', () => {
    const chart = { ...barFixture, series: [{ name: 'Adults', values: [1250, 12.5, -3] }] };
    expect(draftOf(chart).cells).toEqual([['1250'], ['12.5'], ['-3']]);
    expect(checkDraft(draftOf(chart))).toEqual({ ok: true, visual: chart });
  });
});
