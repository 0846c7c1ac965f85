import { chartPoint, chartRange, CHART_HEIGHT, CHART_WIDTH } from '../home/band-chart';
import type { CriterionLine } from './criterion-trends';

/** The path of a line through its scored points; an unscored assessment leaves a gap. */
function linePath(line: CriterionLine, range: readonly [number, number]): string {
  let move = true;
  const parts: string[] = [];
  line.values.forEach((value, index) => {
    if (value === null) {
      move = true;
      return;
    }
    const point = chartPoint(index, line.values.length, value, range);
    parts.push(`${move ? 'M' : 'L'}${point.x} ${point.y}`);
    move = false;
  });
  return parts.join(' ');
}

/**
 * Each criterion's band as a line in the band chart's box, all on one scale so they can be
 * compared; the weakest is drawn strongest. Decoration: the card names the weakest in words.
 */
export function CriterionChart({
  lines,
  weakest,
}: {
  lines: readonly CriterionLine[];
  weakest: string | null;
}) {
  const values = lines.flatMap((line) => line.values.filter((value) => value !== null));
  const range = chartRange(values);
  return (
    <svg
      class="criterion-chart"
      viewBox={`0 0 ${CHART_WIDTH} ${CHART_HEIGHT}`}
      preserveAspectRatio="none"
      aria-hidden="true"
    >
      {lines.map((line, index) => (
        <path
          key={line.key}
          class={
            line.key === weakest ? `criterion-line c${index} weakest` : `criterion-line c${index}`
          }
          d={linePath(line, range)}
          vector-effect="non-scaling-stroke"
        />
      ))}
    </svg>
  );
}
