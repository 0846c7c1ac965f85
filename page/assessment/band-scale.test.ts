// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { OverallScore } from './assessment-result';
import { bandCells, dialFraction, isBandScale } from './band-scale';
import { DIAL_START, knobAngle, levelSegments } from './dial-geometry';

function overall(fields: Partial<OverallScore>): OverallScore {
  return { score: 0, scale: 'cefr', band: null, level: null, label: '', summary: '', ...fields };
}

describe('band scale and dial fraction', () => {
  it.each([
    ['an IELTS band', overall({ scale: 'ielts_band', score: 6.5, band: 6.5 }), true, 6.5 / 9],
    ['a band scale read from the score', overall({ scale: 'ielts_band', score: 4.5 }), true, 0.5],
    ['a band without a level', overall({ scale: 'other', band: 9, score: 90 }), true, 1],
    ['a CEFR level', overall({ level: 'B2', score: 68 }), false, 0.68],
    ['a percentage above the top', overall({ scale: 'percent', score: 130 }), false, 1],
    ['a negative percentage', overall({ scale: 'percent', score: -5 }), false, 0],
    ['a score that is not a number', overall({ scale: 'percent', score: Number.NaN }), false, 0],
  ])('reads %s', (_, input, onBands, fraction) => {
    expect(isBandScale(input)).toBe(onBands);
    expect(dialFraction(input)).toBeCloseTo(fraction, 10);
  });

  it('puts the knob of band 6.5 at 420 degrees', () => {
    const fraction = dialFraction(overall({ scale: 'ielts_band', score: 6.5, band: 6.5 }));
    expect(knobAngle(fraction)).toBeCloseTo(420, 10);
    expect(knobAngle(0)).toBe(DIAL_START);
  });
});

describe('level segments', () => {
  it.each([
    ['B2', 4, 'B2'],
    ['A1', 1, 'A1'],
    ['C2', 6, 'C2'],
    ['Z9', 0, undefined],
    [null, 0, undefined],
  ])('lights the segments up to %s', (level, lit, current) => {
    const segments = levelSegments(level);
    expect(segments.filter((segment) => segment.lit)).toHaveLength(lit);
    expect(segments.find((segment) => segment.current)?.level).toBe(current);
  });

  it('leaves a gap of four degrees between neighbours and spans the arc', () => {
    const [first, second] = levelSegments('A1');
    expect([first.from, first.to, second.from]).toEqual([227, 268, 272]);
    expect(levelSegments('A1')[5].to).toBe(493);
  });
});

describe('band cells', () => {
  it.each([
    ['a band 6.5 of 9', 6.5, 9, [1, 1, 1, 1, 1, 1, 0.5, 0, 0]],
    ['a score of 100 in ten cells', 45, 100, [1, 1, 1, 1, 0.5, 0, 0, 0, 0, 0]],
    ['a score above the maximum', 7, 5, [1, 1, 1, 1, 1]],
    ['a negative score', -2, 3, [0, 0, 0]],
    ['no maximum', 3, 0, []],
  ])('fills %s', (_, score, max, cells) => {
    expect(bandCells(score, max)).toEqual(cells);
  });
});
