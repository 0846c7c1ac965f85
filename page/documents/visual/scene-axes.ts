import { figureText, type AxisScale } from './axis-scale';
import { SCENE_WIDTH } from './scene';
import { MARGIN, type ShapeList } from './scene-parts';
import { textWidth, wrapText } from './scene-text';

const TICK_SIZE = 10;
const LABEL_SIZE = 10;
const LABEL_LEADING = 12;
export const PLOT_HEIGHT = 200;

/** Where the plot of a bar chart or line graph lies, and how a value maps to a height. */
export interface Plot {
  readonly left: number;
  readonly right: number;
  readonly top: number;
  readonly bottom: number;
  readonly y: (value: number) => number;
}

/**
 * Lays out the value axis: the units above it, a label and a light grid line at each tick,
 * and the zero line (when the axis reaches it) drawn stronger, as the baseline.
 */
export function drawValueAxis(list: ShapeList, scale: AxisScale, units: string, top: number): Plot {
  const labels = scale.ticks.map((tick) => figureText(tick, scale.decimals));
  const labelWidth = Math.max(...labels.map((label) => textWidth(label, TICK_SIZE)));
  const left = MARGIN + Math.max(labelWidth, 14) + 10;
  const right = SCENE_WIDTH - MARGIN;
  let plotTop = top + 8;
  if (units !== '') {
    list.text(units, MARGIN, top + 10, { size: TICK_SIZE, fill: 'subtle' });
    plotTop = top + 22;
  }
  const bottom = plotTop + PLOT_HEIGHT;
  const y = (value: number) =>
    bottom - ((value - scale.min) / (scale.max - scale.min)) * PLOT_HEIGHT;
  scale.ticks.forEach((tick, index) => {
    const at = y(tick);
    list.add({ kind: 'line', x1: left, y1: at, x2: right, y2: at, stroke: 'grid', width: 0.8 });
    list.text(labels[index], left - 8, at + 3.5, {
      size: TICK_SIZE,
      fill: 'subtle',
      anchor: 'end',
    });
  });
  return { left, right, top: plotTop, bottom, y };
}

/** The zero line, or the bottom of the plot when zero is off the axis, drawn over the data. */
export function drawBaseline(list: ShapeList, plot: Plot, scale: AxisScale): void {
  const at = scale.min <= 0 && scale.max >= 0 ? plot.y(0) : plot.bottom;
  list.add({
    kind: 'line',
    x1: plot.left,
    y1: at,
    x2: plot.right,
    y2: at,
    stroke: 'axis',
    width: 1.2,
  });
}

/**
 * The category labels under the plot, each centred on its place and wrapped into its share of
 * the width; answers the height they took.
 */
export function drawCategoryLabels(
  list: ShapeList,
  categories: readonly string[],
  centre: (index: number) => number,
  room: number,
  top: number,
): number {
  const wrapped = categories.map((category) =>
    wrapText(category, LABEL_SIZE, Math.max(room - 6, 24), 2),
  );
  wrapped.forEach((lines, index) =>
    list.lines(lines, centre(index), top + 14, LABEL_LEADING, { size: LABEL_SIZE, fill: 'muted' }),
  );
  const most = Math.max(...wrapped.map((lines) => lines.length));
  return 8 + most * LABEL_LEADING;
}
