import { axisScale } from './axis-scale';
import { seriesInk, type Scene } from './scene';
import { drawBaseline, drawCategoryLabels, drawValueAxis } from './scene-axes';
import { drawLegend, drawTitle, ShapeList, swatchEntry } from './scene-parts';
import { SCENE_WIDTH } from './scene';
import type { ChartVisual } from './visual-record';

const GROUP_SHARE = 0.72;
const WIDEST_BAR = 34;

/**
 * A grouped bar chart: one group per category, one bar per series, every bar standing on the
 * zero line, so that its length is its value.
 */
export function barScene(chart: ChartVisual): Scene {
  const list = new ShapeList();
  const top = drawTitle(list, chart.title, 6);
  const scale = axisScale(
    chart.series.flatMap((series) => series.values),
    true,
  );
  const plot = drawValueAxis(list, scale, chart.units, top);
  const groupWidth = (plot.right - plot.left) / chart.categories.length;
  const barWidth = Math.min((groupWidth * GROUP_SHARE) / chart.series.length, WIDEST_BAR);
  const zero = plot.y(0);
  chart.categories.forEach((_, row) => {
    const start = plot.left + row * groupWidth + (groupWidth - barWidth * chart.series.length) / 2;
    chart.series.forEach((series, column) => {
      const end = plot.y(series.values[row]);
      list.add({
        kind: 'rect',
        x: start + column * barWidth,
        y: Math.min(zero, end),
        w: barWidth,
        h: Math.abs(end - zero),
        fill: seriesInk(column),
      });
    });
  });
  drawBaseline(list, plot, scale);
  const centre = (row: number) => plot.left + (row + 0.5) * groupWidth;
  let bottom =
    plot.bottom + drawCategoryLabels(list, chart.categories, centre, groupWidth, plot.bottom);
  if (chart.series.length > 1) {
    const entries = chart.series.map((series, column) =>
      swatchEntry(series.name, seriesInk(column)),
    );
    bottom += 6 + drawLegend(list, entries, bottom + 6);
  }
  return { width: SCENE_WIDTH, height: bottom + 8, shapes: list.shapes };
}
