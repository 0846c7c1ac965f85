// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Scene, Shape } from './scene';
import { textWidth } from './scene-text';
import { barFixture, mapsFixture, pieFixture, processFixture } from './visual-fixtures';
import { visualScene } from './visual-scene';
import type { ChartVisual, Visual } from './visual-record';

type Of<K extends Shape['kind']> = Extract<Shape, { kind: K }>;

function shapesOf<K extends Shape['kind']>(scene: Scene, kind: K): Of<K>[] {
  return scene.shapes.filter((shape): shape is Of<K> => shape.kind === kind);
}

function bars(scene: Scene): Of<'rect'>[] {
  // The legend's swatches have round corners; bars have none.
  return shapesOf(scene, 'rect').filter(
    (rect) => rect.fill?.startsWith('series') && rect.radius === undefined,
  );
}

// The baseline is the strongest horizontal line of an axis chart.
function baseline(scene: Scene): number {
  const line = shapesOf(scene, 'line').find((shape) => shape.stroke === 'axis');
  return line!.y1;
}

function labelAt(scene: Scene, y: number): string | undefined {
  return shapesOf(scene, 'text').find(
    (text) => text.anchor === 'end' && Math.abs(text.y - 3.5 - y) < 0.01,
  )?.text;
}

describe('bar charts', () => {
  it('stand every bar on the zero line, a negative one hanging below it', () => {
    const scene = visualScene(barFixture);
    const zero = baseline(scene);
    expect(labelAt(scene, zero)).toBe('0');
    const drawn = bars(scene);
    expect(drawn).toHaveLength(6);
    for (const bar of drawn) expect([bar.y, bar.y + bar.h]).toContainEqual(zero);
    const negative = drawn[3];
    expect(negative.y).toBe(zero);
    expect(negative.fill).toBe('series1');
  });

  it('make bar lengths proportional to the values', () => {
    const chart: ChartVisual = { ...barFixture, series: [{ name: '', values: [10, 20, 40] }] };
    const [a, b, c] = bars(visualScene(chart));
    expect(b.h / a.h).toBeCloseTo(2);
    expect(c.h / a.h).toBeCloseTo(4);
  });

  it('start at zero however far from it the figures lie', () => {
    const chart: ChartVisual = { ...barFixture, series: [{ name: '', values: [640, 700, 720] }] };
    const scene = visualScene(chart);
    expect(labelAt(scene, baseline(scene))).toBe('0');
  });

  it('draw a legend only when there is more than one series', () => {
    const legendTexts = (chart: ChartVisual) =>
      shapesOf(visualScene(chart), 'text').filter((text) => text.text === 'Adults');
    expect(legendTexts(barFixture)).toHaveLength(1);
    expect(legendTexts({ ...barFixture, series: [barFixture.series[0]] })).toHaveLength(0);
  });
});

describe('line graphs', () => {
  it('mark every point, each series with a shape of its own', () => {
    const scene = visualScene({ ...barFixture, kind: 'line' });
    expect(shapesOf(scene, 'circle').filter((dot) => dot.fill === 'series0')).toHaveLength(4);
    expect(shapesOf(scene, 'rect').filter((dot) => dot.fill === 'series1')).toHaveLength(4);
  });
});

describe('pie charts', () => {
  it('divide the whole circle among the slices', () => {
    const slices = shapesOf(visualScene(pieFixture), 'path').filter((path) =>
      path.fill?.startsWith('series'),
    );
    expect(slices.map((slice) => slice.fill)).toEqual(['series0', 'series1', 'series2']);
    // The last slice ends where the first began: at the top of the circle.
    const first = slices[0].d.split(' ');
    const last = slices[2].d.split(' ');
    expect([last[last.length - 3], last[last.length - 2]]).toEqual([first[4], first[5]]);
  });

  it('label each slice with its share', () => {
    const texts = shapesOf(visualScene(pieFixture), 'text').map((text) => text.text);
    expect(texts).toEqual(expect.arrayContaining(['45%', '40%', '15%']));
  });
});

describe('every kind of visual', () => {
  const visuals: [string, Visual][] = [
    ['bar', barFixture],
    ['line', { ...barFixture, kind: 'line' }],
    ['pie', pieFixture],
    ['table', { ...barFixture, kind: 'table' }],
    ['process', processFixture],
    ['cycle', { ...processFixture, cycle: true }],
    ['maps', mapsFixture],
  ];

  it.each(visuals)('keeps a %s inside its scene', (_, visual) => {
    const scene = visualScene(visual);
    for (const text of shapesOf(scene, 'text')) {
      const width = textWidth(text.text, text.size, text.bold);
      const left =
        text.anchor === 'start'
          ? text.x
          : text.anchor === 'middle'
            ? text.x - width / 2
            : text.x - width;
      expect(left).toBeGreaterThanOrEqual(0);
      expect(left + width).toBeLessThanOrEqual(scene.width);
      expect(text.y).toBeLessThanOrEqual(scene.height);
    }
    for (const rect of shapesOf(scene, 'rect')) {
      expect(rect.x + rect.w).toBeLessThanOrEqual(scene.width);
      expect(rect.y + rect.h).toBeLessThanOrEqual(scene.height);
    }
  });
});
