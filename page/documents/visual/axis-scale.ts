/** The value axis of a chart: where it starts and ends, and its evenly spaced ticks. */
export interface AxisScale {
  readonly min: number;
  readonly max: number;
  readonly step: number;
  readonly ticks: readonly number[];
  /** Decimals a tick needs so that no two read alike. */
  readonly decimals: number;
}

const NICE_FACTORS = [1, 2, 2.5, 5, 10];
const TARGET_INTERVALS = 5;
const FEWEST_INTERVALS = 2;
const MOST_INTERVALS = 7;

/** The smallest round step (1, 2, 2.5 or 5 times a power of ten) at least as large as `raw`. */
export function niceStep(raw: number): number {
  const power = 10 ** Math.floor(Math.log10(raw));
  const factor = NICE_FACTORS.find((nice) => nice * power >= raw * (1 - 1e-9)) ?? 10;
  return factor * power;
}

// The round steps around a raw step, from a tenth of it to ten times it.
function stepsNear(raw: number): number[] {
  const power = Math.floor(Math.log10(raw));
  const steps: number[] = [];
  for (let exponent = power - 1; exponent <= power + 1; exponent += 1) {
    for (const factor of NICE_FACTORS.slice(0, 4)) steps.push(factor * 10 ** exponent);
  }
  return steps;
}

function span(low: number, high: number, step: number): { min: number; max: number } {
  return {
    min: Math.floor(low / step + 1e-9) * step,
    max: Math.ceil(high / step - 1e-9) * step,
  };
}

// Of the round steps that give a readable number of intervals, the one closest to five; a tie
// goes to steps of 1, 2 or 5, whose ticks read more easily than those of 2.5.
function chooseStep(low: number, high: number): number {
  let best = niceStep((high - low) / TARGET_INTERVALS);
  let bestScore = Number.POSITIVE_INFINITY;
  for (const step of stepsNear((high - low) / TARGET_INTERVALS)) {
    const { min, max } = span(low, high, step);
    const intervals = Math.round((max - min) / step);
    if (intervals < FEWEST_INTERVALS || intervals > MOST_INTERVALS) continue;
    const quarter = Math.abs(step / 10 ** Math.floor(Math.log10(step)) - 2.5) < 1e-9;
    const score = Math.abs(intervals - TARGET_INTERVALS) + (quarter ? 0.5 : 0);
    if (score < bestScore) [best, bestScore] = [step, score];
  }
  return best;
}

function decimalsOf(step: number): number {
  for (let decimals = 0; decimals < 10; decimals += 1) {
    if (Math.abs(Math.round(step * 10 ** decimals) - step * 10 ** decimals) < 1e-6) return decimals;
  }
  return 10;
}

function rounded(value: number, decimals: number): number {
  const result = Number(value.toFixed(decimals));
  return Object.is(result, -0) ? 0 : result;
}

// Without any spread the axis still needs room: around zero a unit upwards, otherwise a tenth of
// the value either way.
function spread(low: number, high: number): [number, number] {
  if (high > low) return [low, high];
  if (high === 0) return [0, 1];
  const margin = Math.abs(high) * 0.1;
  return [low - margin, high + margin];
}

/**
 * A value axis for the given figures: round steps, two to seven intervals and about five where
 * the figures allow, ends on a tick at or beyond the figures. With `withZero` the axis always reaches zero, as every bar needs a
 * baseline to stand on.
 */
export function axisScale(values: readonly number[], withZero: boolean): AxisScale {
  let low = values.length > 0 ? Math.min(...values) : 0;
  let high = values.length > 0 ? Math.max(...values) : 0;
  if (withZero) [low, high] = [Math.min(low, 0), Math.max(high, 0)];
  [low, high] = spread(low, high);
  const step = chooseStep(low, high);
  const { min, max } = span(low, high, step);
  const decimals = decimalsOf(step);
  const count = Math.round((max - min) / step);
  const ticks = Array.from({ length: count + 1 }, (_, index) =>
    rounded(min + index * step, decimals),
  );
  return { min: rounded(min, decimals), max: rounded(max, decimals), step, ticks, decimals };
}

/**
 * Whether a line graph's axis should start at zero: when the lines stay on one side of it and
 * reach at least halfway towards it. A graph of figures between 60 and 80 would otherwise be a
 * flat band at the top of an empty plot.
 */
export function lineNeedsZero(values: readonly number[]): boolean {
  const low = Math.min(...values);
  const high = Math.max(...values);
  if (low >= 0) return low <= high / 2;
  if (high <= 0) return high >= low / 2;
  return true;
}

/** A figure as the exam prints it: English digits, thousands grouped with commas. */
export function figureText(value: number, decimals?: number): string {
  return new Intl.NumberFormat('en-GB', {
    minimumFractionDigits: decimals ?? 0,
    maximumFractionDigits: decimals ?? 6,
  }).format(value);
}
