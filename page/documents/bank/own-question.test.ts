// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { barFixture } from '../visual/visual-fixtures';
import type { ChartVisual } from '../visual/visual-record';
import { ownChartQuestion } from './own-question';

const SUMMARY =
  'Summarise the information by selecting and reporting the main features, and make comparisons where relevant.';

describe('ownChartQuestion', () => {
  it.each<[string, Partial<ChartVisual>, string]>([
    ['a bar chart', {}, 'The bar chart below shows visitors to a museum.'],
    ['a line graph', { kind: 'line' }, 'The graph below shows visitors to a museum.'],
    ['a table', { kind: 'table' }, 'The table below shows visitors to a museum.'],
    ['two pies', { kind: 'pie' }, 'The pie charts below show visitors to a museum.'],
    [
      'one pie',
      { kind: 'pie', series: [barFixture.series[0]] },
      'The pie chart below shows visitors to a museum.',
    ],
    [
      'a title opening with an abbreviation',
      { title: 'UK exports.' },
      'The bar chart below shows UK exports.',
    ],
  ])('words the question for %s as the exam does', (_, change, opening) => {
    expect(ownChartQuestion({ ...barFixture, ...change })).toBe(`${opening} ${SUMMARY}`);
  });
});
