import { figureText } from './axis-scale';
import { SCENE_WIDTH, type Scene } from './scene';
import { drawTitle, MARGIN, ShapeList } from './scene-parts';
import { textWidth, wrapText } from './scene-text';
import type { ChartVisual } from './visual-record';

const SIZE = 11;
const ROW = 26;
const HEAD_LEADING = 13.5;

/**
 * A table of figures: the categories down the first column, a column for each series, the
 * units in the corner, every other row shaded so the eye keeps its line.
 */
export function tableScene(chart: ChartVisual): Scene {
  const list = new ShapeList();
  const top = drawTitle(list, chart.title, 6) + 6;
  const left = MARGIN;
  const width = SCENE_WIDTH - 2 * MARGIN;
  const widest = Math.max(
    ...chart.categories.map((category) => textWidth(category, SIZE)),
    textWidth(chart.units, SIZE),
  );
  const firstWidth = Math.min(Math.max(widest + 24, 110), 220);
  const columnWidth = (width - firstWidth) / Math.max(chart.series.length, 1);
  const heads = chart.series.map((series) =>
    wrapText(series.name, SIZE, columnWidth - 12, 2, true),
  );
  const headHeight = 14 + HEAD_LEADING * Math.max(1, ...heads.map((lines) => lines.length));
  list.add({ kind: 'rect', x: left, y: top, w: width, h: headHeight, fill: 'panel', radius: 4 });
  const headBase = top + 7 + SIZE;
  list.text(chart.units, left + 10, headBase, { size: SIZE - 0.5, fill: 'subtle' });
  heads.forEach((lines, column) => {
    const centre = left + firstWidth + (column + 0.5) * columnWidth;
    list.lines(lines, centre, headBase, HEAD_LEADING, { size: SIZE, fill: 'text', bold: true });
  });
  let y = top + headHeight;
  chart.categories.forEach((category, row) => {
    if (row % 2 === 1) list.add({ kind: 'rect', x: left, y, w: width, h: ROW, fill: 'panel' });
    const base = y + ROW / 2 + 4;
    list.text(wrapText(category, SIZE, firstWidth - 16, 1)[0] ?? '', left + 10, base, {
      size: SIZE,
      fill: 'text',
    });
    chart.series.forEach((series, column) => {
      const centre = left + firstWidth + (column + 0.5) * columnWidth;
      list.text(figureText(series.values[row]), centre, base, {
        size: SIZE,
        fill: 'text',
        anchor: 'middle',
      });
    });
    y += ROW;
  });
  list.add({ kind: 'line', x1: left, y1: y, x2: left + width, y2: y, stroke: 'axis', width: 1 });
  list.add({
    kind: 'line',
    x1: left + firstWidth,
    y1: top,
    x2: left + firstWidth,
    y2: y,
    stroke: 'grid',
    width: 0.8,
  });
  return { width: SCENE_WIDTH, height: y + 10, shapes: list.shapes };
}
