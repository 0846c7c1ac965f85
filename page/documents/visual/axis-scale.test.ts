// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { axisScale, figureText, lineNeedsZero, niceStep } from './axis-scale';

describe('niceStep', () => {
  it.each([
    [0.7, 1],
    [1, 1],
    [1.3, 2],
    [2.2, 2.5],
    [3, 5],
    [7, 10],
    [18, 20],
    [0.042, 0.05],
    [1200, 2000],
  ])('rounds %d up to %d', (raw, step) => {
    expect(niceStep(raw)).toBeCloseTo(step, 10);
  });
});

describe('axisScale', () => {
  it.each<[string, number[], boolean, number[]]>([
    ['percentages of bars', [2, 21, 76, 90], true, [0, 20, 40, 60, 80, 100]],
    ['small decimals of bars', [1.1, 2.9, 0.4], true, [0, 0.5, 1, 1.5, 2, 2.5, 3]],
    ['bars far from zero still start at zero', [640, 700, 720], true, [0, 200, 400, 600, 800]],
    ['bars below zero', [-12, 8, 30], true, [-20, -10, 0, 10, 20, 30]],
    ['bars all below zero', [-5, -3], true, [-5, -4, -3, -2, -1, 0]],
    ['a line away from zero', [61, 74, 80], false, [60, 65, 70, 75, 80]],
    ['thousands', [1250, 4800, 9100], true, [0, 2000, 4000, 6000, 8000, 10000]],
    ['a single value', [40], true, [0, 10, 20, 30, 40]],
    ['nothing but zeros', [0, 0], true, [0, 0.2, 0.4, 0.6, 0.8, 1]],
    ['a flat line', [50, 50], false, [44, 46, 48, 50, 52, 54, 56]],
  ])('%s: %j', (_, values, withZero, ticks) => {
    const scale = axisScale(values, withZero);
    expect(scale.ticks).toEqual(ticks);
    expect(scale.min).toBe(ticks[0]);
    expect(scale.max).toBe(ticks[ticks.length - 1]);
  });

  it('keeps every value inside the axis, with at most seven intervals', () => {
    const sets = [
      [3, 97],
      [0.01, 0.09],
      [-450, 1210],
      [12, 13],
      [1, 2, 3, 4, 5, 600],
    ];
    for (const values of sets) {
      const scale = axisScale(values, true);
      expect(scale.min).toBeLessThanOrEqual(Math.min(0, ...values));
      expect(scale.max).toBeGreaterThanOrEqual(Math.max(...values));
      expect(scale.ticks.length - 1).toBeLessThanOrEqual(7);
    }
  });

  it('gives ticks as many decimals as their step needs', () => {
    expect(axisScale([0.3, 2.1], true).decimals).toBe(1);
    expect(axisScale([0.1, 0.9], true).decimals).toBe(1);
    expect(axisScale([1, 6], true).decimals).toBe(0);
    expect(axisScale([0.01, 0.06], true).decimals).toBe(2);
  });
});

describe('lineNeedsZero', () => {
  it.each([
    [[10, 40], true],
    [[60, 80], false],
    [[-40, -10], true],
    [[-80, -60], false],
    [[-5, 20], true],
    [[0, 0], true],
  ])('%j: %s', (values, expected) => {
    expect(lineNeedsZero(values)).toBe(expected);
  });
});

describe('figureText', () => {
  it.each<[number, number | undefined, string]>([
    [2500, undefined, '2,500'],
    [1.25, undefined, '1.25'],
    [-3, undefined, '-3'],
    [2, 1, '2.0'],
  ])('writes %d as %s', (value, decimals, text) => {
    expect(figureText(value, decimals)).toBe(text);
  });
});
