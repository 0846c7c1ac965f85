// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { testDocument } from '../documents/test-documents';
import { testPaperDocuments } from '../documents/test-papers';
import { assessmentCount, bandPoints, bandTrend } from './band-points';
import { bandChart } from './band-chart';
import { band, cefrLevel, testAssessment } from './test-assessments';

const day = (n: number) => `2025-03-${String(n).padStart(2, '0')}T09:00:00.000Z`;

describe('band points', () => {
  it('keeps IELTS bands with a valid time, oldest first, at most the last eight', () => {
    const documents = [
      testDocument({
        id: 'a',
        assessments: [
          testAssessment(band(7), day(12)),
          testAssessment(cefrLevel('B2', 70), day(11)),
        ],
      }),
      testDocument({
        id: 'b',
        assessments: Array.from({ length: 9 }, (_, index) =>
          testAssessment(band(4 + index * 0.5), day(index + 1)),
        ),
      }),
      testDocument({ id: 'c', assessments: [testAssessment(band(9), 'not a date')] }),
    ];
    const points = bandPoints(documents);
    expect(points.map((point) => point.overall.band)).toEqual([5, 5.5, 6, 6.5, 7, 7.5, 8, 7]);
    expect(assessmentCount(documents)).toBe(12);
  });

  it('counts a paper once, with its writing band in place of its tasks’ bands', () => {
    const [task1, task2] = testPaperDocuments();
    const documents = [
      testDocument({ id: 'essay', assessments: [testAssessment(band(5), day(1))] }),
      { ...task1, assessments: [testAssessment(band(6), day(2))] },
      { ...task2, assessments: [testAssessment(band(7), day(3))] },
    ];
    const points = bandPoints(documents);
    expect(points.map((point) => [point.overall.band, point.time])).toEqual([
      [5, Date.parse(day(1))],
      [6.5, Date.parse(day(3))],
    ]);
    expect(assessmentCount(documents)).toBe(3);
  });

  it.each([
    ['6.0 then 6.5 as a rise', [6, 6.5], '6.5', 0.5],
    ['7.0 then 6.0 as a fall', [7, 6], '6.0', -1],
    ['two equal results without a change', [6, 6], '6.0', null],
    ['a single result without a change', [5.5], '5.5', null],
    ['no result as a dash', [], '—', null],
  ])('shows %s', (_, values, text, change) => {
    const points = values.map((value, index) => ({ time: index, overall: band(value) }));
    const trend = bandTrend(points);
    expect(trend.latest.text).toBe(text);
    expect(trend.change).toBe(change);
  });
});

describe('bandChart', () => {
  it('places two results across the box, the higher one nearer the top', () => {
    const chart = bandChart([6, 6.5]);
    expect(chart.points).toEqual([
      { x: 8, y: 33.3 },
      { x: 252, y: 20.7 },
    ]);
    expect(chart.line).toBe('M8 33.3 L252 20.7');
    expect(chart.area).toBe('M8 33.3 L252 20.7 L252 54 L8 54 Z');
  });

  it('spreads the points evenly and centres a flat series', () => {
    const chart = bandChart([6, 6, 6, 6, 6]);
    expect(chart.points.map((point) => point.x)).toEqual([8, 69, 130, 191, 252]);
    expect(chart.points.every((point) => point.y === 27)).toBe(true);
  });
});
