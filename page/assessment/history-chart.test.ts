// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { OverallScore } from './assessment-result';
import { band, cefrLevel, testAssessment } from '../home/test-assessments';
import { historyChart } from './history-chart';

// Assessments given oldest first, stored newest first as the library keeps them.
function stored(...overalls: OverallScore[]) {
  return overalls.map((overall, i) => ({ ...testAssessment(overall), id: `a${i}` })).reverse();
}

describe('historyChart', () => {
  it.each([
    [
      'bands, scaled one band beyond the results',
      stored(band(5.5), band(6.5)),
      [4, 5, 6, 7, 8],
      [
        [76, 97.5],
        [586, 66.5],
      ],
    ],
    [
      'bands at the top, scaled no further than 9',
      stored(band(8.5), band(9), band(8)),
      [7, 8, 9],
      [
        [76, 51],
        [331, 20],
        [586, 82],
      ],
    ],
    [
      'CEFR results, out of 100',
      stored(cefrLevel('B1', 50), cefrLevel('B2', 75)),
      [0, 25, 50, 75, 100],
      [
        [76, 82],
        [586, 51],
      ],
    ],
    [
      'a band beside a CEFR result, out of 100',
      stored(band(6), cefrLevel('B2', 100)),
      [0, 25, 50, 75, 100],
      [
        [76, 136.56],
        [586, 20],
      ],
    ],
  ])('draws %s', (_, assessments, gridValues, xy) => {
    const chart = historyChart(assessments);
    expect(chart.grid.map((line) => line.value)).toEqual(gridValues);
    expect(chart.points.map((point) => [point.x, point.y])).toEqual(xy);
    expect(chart.points.map((point) => point.id)).toEqual(xy.map((_, i) => `a${i}`));
  });

  it('draws a flat series of one band in a range of its own', () => {
    const chart = historyChart(stored(band(9), band(9)));
    expect(chart.grid.map((line) => line.value)).toEqual([8, 9]);
    expect(chart.points.map((point) => point.y)).toEqual([20, 20]);
  });

  it('joins the points and shades the area down to the base', () => {
    const chart = historyChart(stored(band(5), band(6)));
    expect(chart.line).toBe('M76 102.67 L586 61.33');
    expect(chart.area).toBe('M76 102.67 L586 61.33 L586 144 L76 144 Z');
    expect(chart.points.map((point) => point.label)).toEqual(['5.0', '6.0']);
  });

  it('draws no line for a single assessment', () => {
    const chart = historyChart(stored(band(6)));
    expect(chart.points).toHaveLength(1);
    expect([chart.line, chart.area]).toEqual(['', '']);
  });
});
