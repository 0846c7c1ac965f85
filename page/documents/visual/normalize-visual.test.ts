// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { barFixture, mapsFixture, processFixture } from './visual-fixtures';
import { normalizeVisual } from './normalize-visual';

const [farm] = mapsFixture.before.places;

describe('normalizeVisual', () => {
  it.each([
    ['a chart', barFixture],
    ['a process', processFixture],
    ['two maps', mapsFixture],
  ])('reads %s back as it was stored', (_, visual) => {
    expect(normalizeVisual(JSON.parse(JSON.stringify(visual)))).toEqual(visual);
  });

  it('trims the texts of a chart', () => {
    expect(normalizeVisual({ ...barFixture, title: ` ${barFixture.title} ` })).toEqual(barFixture);
  });

  it('reads a step without a detail as one with an empty detail', () => {
    const steps = processFixture.steps.map(({ label }) => ({ label }));
    expect(normalizeVisual({ ...processFixture, steps })).toEqual({
      ...processFixture,
      steps: steps.map(({ label }) => ({ label, detail: '' })),
    });
  });

  it.each<[string, unknown]>([
    ['nothing', undefined],
    ['text', 'a bar chart'],
    ['an unknown kind', { ...barFixture, kind: 'scatter' }],
    ['a chart without a title', { ...barFixture, title: '' }],
    [
      'a chart with a value as text',
      { ...barFixture, series: [{ name: 'A', values: ['1', 2, 3] }] },
    ],
    [
      'a chart with a missing value',
      { ...barFixture, series: [{ name: 'A', values: [1, null, 3] }] },
    ],
    [
      'a chart with seven series',
      { ...barFixture, series: Array(7).fill({ name: 'A', values: [1, 2, 3] }) },
    ],
    [
      'a pie with a negative share',
      { ...barFixture, kind: 'pie', series: [{ name: 'A', values: [1, -2, 3] }] },
    ],
    ['a process of one step', { ...processFixture, steps: [{ label: 'Only' }] }],
    [
      'a process with a blank step',
      { ...processFixture, steps: [...processFixture.steps, { label: ' ' }] },
    ],
    ['maps without a second map', { ...mapsFixture, after: undefined }],
    [
      'a place beyond the edge of the map',
      { ...mapsFixture, before: { label: 'A', places: [{ ...farm, x: 70 }] } },
    ],
    ['a place of no size', { ...mapsFixture, before: { label: 'A', places: [{ ...farm, w: 0 }] } }],
    [
      'a place of an unknown kind',
      { ...mapsFixture, before: { label: 'A', places: [{ ...farm, kind: 'hill' }] } },
    ],
    ['two places with one id', { ...mapsFixture, before: { label: 'A', places: [farm, farm] } }],
  ])('leaves out %s', (_, value) => {
    expect(normalizeVisual(value)).toBeUndefined();
  });
});
