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

/** The chart of two or more values, oldest first. */
export function bandChart(values: readonly number[]): BandChart {
  const low = Math.min(...values) - MARGIN;
  const high = Math.max(...values) + MARGIN;
  const last = values.length - 1;
  const points = values.map((value, index) => ({
    x: oneDecimal(LEFT + (index * SPAN_X) / last),
    y: oneDecimal(BASE_Y - ((value - low) / (high - low)) * SPAN_Y),
  }));
  const line = points
    .map((point, index) => `${index === 0 ? 'M' : 'L'}${point.x} ${point.y}`)
    .join(' ');
  const first = points[0];
  const end = points[last];
  const area = `${line} L${end.x} ${CHART_HEIGHT} L${first.x} ${CHART_HEIGHT} Z`;
  return { points, line, area };
}
