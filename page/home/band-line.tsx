import { bandChart, CHART_HEIGHT, CHART_WIDTH } from './band-chart';

function percent(value: number, whole: number): string {
  return `${(value / whole) * 100}%`;
}

/**
 * The band results as a line over a shaded area. The drawing stretches to the card's width, so
 * the dots are laid over it as elements of their own and stay round. Decoration only.
 */
export function BandLine({ values }: { values: readonly number[] }) {
  const chart = bandChart(values);
  const newest = chart.points.length - 1;
  return (
    <div class="band-line" aria-hidden="true">
      <svg viewBox={`0 0 ${CHART_WIDTH} ${CHART_HEIGHT}`} preserveAspectRatio="none">
        <path class="band-line-area" d={chart.area} />
        <path class="band-line-path" d={chart.line} vector-effect="non-scaling-stroke" />
      </svg>
      {chart.points.map((point, index) => (
        <span
          key={index}
          class={index === newest ? 'band-line-dot newest' : 'band-line-dot'}
          style={{ left: percent(point.x, CHART_WIDTH), top: percent(point.y, CHART_HEIGHT) }}
        />
      ))}
    </div>
  );
}
