// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { testPaperDocuments, testPaperRecord } from '../documents/test-papers';
import { band, cefrLevel, testAssessment } from '../home/test-assessments';
import { ieltsWritingBand, paperBandOf, paperBandText, roundToHalfBand } from './paper-band';

describe('the IELTS writing band of a paper', () => {
  // Task 1, Task 2, the weighted mean (T1 + 2 × T2) / 3, and the band it rounds to.
  const cases: [number, number, number, number][] = [
    [6, 6, 6, 6],
    [6, 7, 6.667, 6.5],
    [7, 6, 6.333, 6.5],
    [5.5, 6.5, 6.167, 6],
    [5, 7, 6.333, 6.5],
    [8, 5, 6, 6],
    [9, 9, 9, 9],
    [0, 4.5, 3, 3],
    // Quarter bands go up, as the overall IELTS band rounds: 6.25 to 6.5, 6.75 to 7.0.
    [5.75, 6.5, 6.25, 6.5],
    [6.75, 6.75, 6.75, 7],
    [6.25, 6.25, 6.25, 6.5],
    // Just below a quarter stays down.
    [6.2, 6.25, 6.233, 6],
  ];
  for (const [task1, task2, mean, expected] of cases) {
    it(`Task 1 ${task1} and Task 2 ${task2} give ${expected}`, () => {
      expect((task1 + 2 * task2) / 3).toBeCloseTo(mean, 3);
      expect(ieltsWritingBand(task1, task2)).toBe(expected);
    });
  }

  it('rounds a value a hair below a quarter, as binary fractions leave it, upwards', () => {
    expect(roundToHalfBand(6.25 - 1e-12)).toBe(6.5);
    expect(roundToHalfBand(6.7499999999999)).toBe(7);
  });
});

describe('paperBandOf', () => {
  const assessed = (
    task1: number | null,
    task2: number | null,
    mode: 'full' | 'quick' = 'full',
  ) => {
    const [one, two] = testPaperDocuments();
    return [
      {
        ...one,
        assessments:
          task1 === null ? [] : [testAssessment(band(task1), '2025-03-07T10:00:00.000Z')],
      },
      {
        ...two,
        assessments:
          task2 === null ? [] : [testAssessment(band(task2), '2025-03-07T11:00:00.000Z', mode)],
      },
    ];
  };

  it('weighs the newest band of each task, timed by the later assessment', () => {
    expect(paperBandOf(assessed(6, 7))).toEqual({
      band: 6.5,
      estimate: false,
      time: Date.parse('2025-03-07T11:00:00.000Z'),
    });
  });

  it('waits for both tasks', () => {
    expect(paperBandOf(assessed(6, null))).toBeNull();
    expect(paperBandOf(assessed(null, 7))).toBeNull();
  });

  it('is an estimate when a task had only a quick check', () => {
    const quick = paperBandOf(assessed(6, 7, 'quick'))!;
    expect(paperBandText(quick)).toBe('≈6.5');
  });

  it('gives no band for a CEFR paper', () => {
    const documents = testPaperDocuments(testPaperRecord({ exam: 'cefr' })).map((document) => ({
      ...document,
      assessments: [testAssessment(cefrLevel('B2', 68))],
    }));
    expect(paperBandOf(documents)).toBeNull();
  });
});
