/** A point of the band chart, in the chart's own 260 × 54 box. */
export interface ChartPoint {
  readonly x: number;
  readonly y: number;
}

export interface BandChart {
  readonly points: readonly ChartPoint[];
  /** Path data of the line through the points. */
  readonly line: string;
  /** Path data of the shaded area between the line and the bottom edge. */
  readonly area: string;
}

export const CHART_WIDTH = 260;
export const CHART_HEIGHT = 54;
const LEFT = 8;
const SPAN_X = 244;
const BASE_Y = 46;
const SPAN_Y = 38;
// Half a band above and below the extremes keeps the line off the box's edges and gives a flat
// series a range to sit in.
const MARGIN = 0.5;

function oneDecimal(value: number): number {
  return Math.round(value * 10) / 10;
}

/** The value range a chart of these values spans: half a band beyond each extreme. */
export function chartRange(values: readonly number[]): readonly [number, number] {
  return [Math.min(...values) - MARGIN, Math.max(...values) + MARGIN];
}

/** Where value number `index` of `count` stands in the chart's box, for a range low to high. */
export function chartPoint(
  index: number,
  count: number,
  value: number,
  [low, high]: readonly [number, number],
): ChartPoint {
  return {
    x: oneDecimal(LEFT + (index * SPAN_X) / (count - 1)),
    y: oneDecimal(BASE_Y - ((value - low) / (high - low)) * SPAN_Y),
  };
}

/** The chart of two or more values, oldest first. */
export function bandChart(values: readonly number[]): BandChart {
  const range = chartRange(values);
  const points = values.map((value, index) => chartPoint(index, values.length, value, range));
  const last = points.length - 1;
  const line = points
    .map((point, index) => `${index === 0 ? 'M' : 'L'}${point.x} ${point.y}`)
    .join(' ');
  const first = points[0];
  const end = points[last];
  const area = `${line} L${end.x} ${CHART_HEIGHT} L${first.x} ${CHART_HEIGHT} Z`;
  return { points, line, area };
}
