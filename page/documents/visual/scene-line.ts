import { axisScale, lineNeedsZero } from './axis-scale';
import { SCENE_WIDTH, seriesInk, type Ink, type Scene } from './scene';
import { drawBaseline, drawCategoryLabels, drawValueAxis } from './scene-axes';
import { drawLegend, drawTitle, r, ShapeList } from './scene-parts';
import type { ChartVisual } from './visual-record';

const MARKER = 4;

/**
 * The marker of a series: each series has its own shape as well as its own colour, so lines
 * stay apart in print and for a reader who cannot tell the colours apart.
 */
function marker(list: ShapeList, column: number, x: number, y: number): void {
  const ink = seriesInk(column);
  const edge = { stroke: 'paper' as Ink, width: 1.2 };
  const m = MARKER;
  switch (column % 4) {
    case 0:
      list.add({ kind: 'circle', cx: x, cy: y, r: m, fill: ink, ...edge });
      return;
    case 1:
      list.add({
        kind: 'rect',
        x: x - m * 0.9,
        y: y - m * 0.9,
        w: m * 1.8,
        h: m * 1.8,
        fill: ink,
        ...edge,
      });
      return;
    case 2:
      list.add({
        kind: 'path',
        d: `M ${r(x)} ${r(y - m * 1.15)} L ${r(x + m * 1.1)} ${r(y + m * 0.8)} L ${r(x - m * 1.1)} ${r(y + m * 0.8)} Z`,
        fill: ink,
        ...edge,
      });
      return;
    default:
      list.add({
        kind: 'path',
        d: `M ${r(x)} ${r(y - m * 1.2)} L ${r(x + m * 1.2)} ${r(y)} L ${r(x)} ${r(y + m * 1.2)} L ${r(x - m * 1.2)} ${r(y)} Z`,
        fill: ink,
        ...edge,
      });
  }
}

/** A line graph: one line per series across the categories, each point marked. */
export function lineScene(chart: ChartVisual): Scene {
  const list = new ShapeList();
  const top = drawTitle(list, chart.title, 6);
  const values = chart.series.flatMap((series) => series.values);
  const scale = axisScale(values, lineNeedsZero(values));
  const plot = drawValueAxis(list, scale, chart.units, top);
  const count = chart.categories.length;
  const width = plot.right - plot.left;
  const inset = Math.min(24, width / (2 * count));
  const spacing = count > 1 ? (width - 2 * inset) / (count - 1) : 0;
  const x = (index: number) =>
    count > 1 ? plot.left + inset + index * spacing : (plot.left + plot.right) / 2;
  drawBaseline(list, plot, scale);
  chart.series.forEach((series, column) => {
    const points = series.values.map((value, index) => `${r(x(index))} ${r(plot.y(value))}`);
    list.add({ kind: 'path', d: `M ${points.join(' L ')}`, stroke: seriesInk(column), width: 2.2 });
  });
  chart.series.forEach((series, column) =>
    series.values.forEach((value, index) => marker(list, column, x(index), plot.y(value))),
  );
  let bottom =
    plot.bottom +
    drawCategoryLabels(list, chart.categories, x, count > 1 ? spacing : width, plot.bottom);
  if (chart.series.length > 1) {
    const entries = chart.series.map((series, column) => ({
      label: series.name,
      sampleWidth: 22,
      sample: (shapes: ShapeList, at: number, middle: number) => {
        shapes.add({
          kind: 'line',
          x1: at,
          y1: middle,
          x2: at + 22,
          y2: middle,
          stroke: seriesInk(column),
          width: 2.2,
        });
        marker(shapes, column, at + 11, middle);
      },
    }));
    bottom += 6 + drawLegend(list, entries, bottom + 6);
  }
  return { width: SCENE_WIDTH, height: bottom + 8, shapes: list.shapes };
}
