import { figureText } from './axis-scale';
import { SCENE_WIDTH, seriesInk, type Scene } from './scene';
import { drawLegend, drawTitle, MARGIN, r, ShapeList, swatchEntry } from './scene-parts';
import { wrapText } from './scene-text';
import type { ChartSeries, ChartVisual } from './visual-record';

const LABEL_SIZE = 10;
const NAME_SIZE = 11.5;
// Slices smaller than this share of the whole are too thin to carry a label of their own; the
// legend and the text alternative still give their figures.
const SMALLEST_LABELLED = 0.03;

/** The point at a fraction of the way round a circle, clockwise from the top. */
function around(cx: number, cy: number, radius: number, fraction: number) {
  const angle = fraction * 2 * Math.PI;
  return { x: cx + radius * Math.sin(angle), y: cy - radius * Math.cos(angle) };
}

function sliceLabel(chart: ChartVisual, value: number, total: number): string {
  // Shares given in per cent are printed as given; any other figures as their share.
  if (chart.units === '%') return `${figureText(value)}%`;
  return `${figureText(Math.round((value / total) * 1000) / 10)}%`;
}

function pie(
  list: ShapeList,
  chart: ChartVisual,
  series: ChartSeries,
  cx: number,
  cy: number,
  radius: number,
): void {
  const total = series.values.reduce((sum, value) => sum + value, 0);
  let start = 0;
  series.values.forEach((value, index) => {
    const share = value / total;
    if (share <= 0) return;
    const end = start + share;
    if (share >= 0.9999) {
      list.add({
        kind: 'circle',
        cx,
        cy,
        r: radius,
        fill: seriesInk(index),
        stroke: 'paper',
        width: 1.5,
      });
    } else {
      const from = around(cx, cy, radius, start);
      const to = around(cx, cy, radius, end);
      const large = share > 0.5 ? 1 : 0;
      list.add({
        kind: 'path',
        d: `M ${r(cx)} ${r(cy)} L ${r(from.x)} ${r(from.y)} A ${r(radius)} ${r(radius)} 0 ${large} 1 ${r(to.x)} ${r(to.y)} Z`,
        fill: seriesInk(index),
        stroke: 'paper',
        width: 1.5,
      });
    }
    if (share >= SMALLEST_LABELLED) {
      const at = around(cx, cy, radius + 13, start + share / 2);
      const anchor = at.x > cx + 3 ? 'start' : at.x < cx - 3 ? 'end' : 'middle';
      list.text(sliceLabel(chart, value, total), at.x, at.y + 3.5, {
        size: LABEL_SIZE,
        fill: 'text',
        anchor,
      });
    }
    start = end;
  });
}

/**
 * Pie charts side by side, one for each series (three to a row, four as two rows of two), each
 * slice a category in the same colour in every pie, with the legend below.
 */
export function pieScene(chart: ChartVisual): Scene {
  const list = new ShapeList();
  let top = drawTitle(list, chart.title, 6) + 6;
  const count = chart.series.length;
  const perRow = count <= 3 ? count : 2;
  const cell = (SCENE_WIDTH - 2 * MARGIN) / perRow;
  const radius = Math.min(84, cell / 2 - 34);
  const named = chart.series.some((series) => series.name !== '');
  for (let first = 0; first < count; first += perRow) {
    const row = chart.series.slice(first, first + perRow);
    const cy = top + 16 + radius;
    row.forEach((series, index) => {
      const cx = MARGIN + cell * (index + 0.5) + (cell * (perRow - row.length)) / 2;
      pie(list, chart, series, cx, cy, radius);
      const name = wrapText(series.name, NAME_SIZE, cell - 12, 1, true);
      list.lines(name, cx, cy + radius + 34, 0, { size: NAME_SIZE, fill: 'text', bold: true });
    });
    top = cy + radius + (named ? 44 : 24);
  }
  const entries = chart.categories.map((category, index) =>
    swatchEntry(category, seriesInk(index)),
  );
  const legend = drawLegend(list, entries, top + 2);
  return { width: SCENE_WIDTH, height: top + 2 + legend + 8, shapes: list.shapes };
}
