// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { compassOf, mapChanges, visualAlternative } from './visual-alternative';
import { barFixture, mapsFixture, pieFixture, processFixture } from './visual-fixtures';

describe('visualAlternative', () => {
  it('gives a chart as a table: a row per category, a column per series', () => {
    expect(visualAlternative(barFixture)).toEqual({
      kind: 'table',
      title: 'Visitors to a museum',
      units: 'thousands',
      columns: ['Adults', 'Children'],
      rows: [
        { head: '2020', cells: ['10', '4'] },
        { head: '2021', cells: ['12.5', '-2'] },
        { head: '2022', cells: ['15', '9'] },
      ],
    });
  });

  it('writes shares given in per cent with the sign', () => {
    const table = visualAlternative(pieFixture);
    expect(table.kind === 'table' && table.rows.map((row) => row.cells[0])).toEqual([
      '45%',
      '40%',
      '15%',
    ]);
  });

  it('gives a process as its steps in order', () => {
    expect(visualAlternative(processFixture)).toEqual({
      kind: 'steps',
      title: 'Making bread',
      steps: processFixture.steps,
      cycle: false,
    });
  });

  it('gives two maps as the list of what changed between them', () => {
    expect(visualAlternative(mapsFixture)).toEqual({
      kind: 'changes',
      title: 'A village in 1990 and today',
      before: '1990',
      after: 'Today',
      changes: mapChanges(mapsFixture),
    });
  });
});

describe('mapChanges', () => {
  it('tells each place of the first map, then the new ones', () => {
    expect(mapChanges(mapsFixture)).toEqual([
      { kind: 'replaced', from: 'Farmland', to: 'Housing', where: 'north_west' },
      { kind: 'enlarged', name: 'School', where: 'south_east' },
      { kind: 'moved', name: 'Shop', from: 'centre', to: 'west' },
      { kind: 'removed', name: 'Pond', where: 'south_west' },
      { kind: 'unchanged', name: 'Sports field', where: 'north_east' },
      { kind: 'added', name: 'Clinic', where: 'south' },
    ]);
  });

  it('calls a place that lost more than a fifth of its area reduced', () => {
    const [place] = mapsFixture.before.places;
    const maps = {
      ...mapsFixture,
      before: { label: 'A', places: [place] },
      after: { label: 'B', places: [{ ...place, w: 30 }] },
    };
    expect(mapChanges(maps)).toEqual([{ kind: 'reduced', name: 'Farmland', where: 'north_west' }]);
  });
});

describe('compassOf', () => {
  it.each([
    [10, 10, 'north_west'],
    [50, 10, 'north'],
    [90, 10, 'north_east'],
    [10, 50, 'west'],
    [50, 50, 'centre'],
    [90, 50, 'east'],
    [10, 90, 'south_west'],
    [50, 90, 'south'],
    [90, 90, 'south_east'],
  ])('a place centred at %i, %i lies in the %s', (x, y, where) => {
    expect(
      compassOf({ id: 'p', name: 'P', kind: 'building', x: x - 2, y: y - 2, w: 4, h: 4 }),
    ).toBe(where);
  });
});
