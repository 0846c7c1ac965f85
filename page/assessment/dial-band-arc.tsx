import {
  arcPath,
  DIAL_RADIUS,
  DIAL_START,
  DIAL_SWEEP,
  knobAngle,
  pointAt,
  tickAngle,
} from './dial-geometry';

const BAND_TICKS = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9];
const BAND_LABELS = [0, 3, 5, 7, 9];

function BandScale() {
  return (
    <g class="dial-scale">
      {BAND_TICKS.map((band) => {
        const inner = pointAt(tickAngle(band), DIAL_RADIUS - 22);
        const outer = pointAt(tickAngle(band), DIAL_RADIUS - 17);
        return (
          <line key={band} class="dial-tick" x1={inner.x} y1={inner.y} x2={outer.x} y2={outer.y} />
        );
      })}
      {BAND_LABELS.map((band) => {
        const at = pointAt(tickAngle(band), DIAL_RADIUS - 33);
        return (
          <text key={band} class="dial-tick-label" x={at.x} y={at.y}>
            {band}
          </text>
        );
      })}
    </g>
  );
}

/** The band track with its ticks, filled up to the fraction, with the knob at the fill's end. */
export function DialBandArc({
  fraction,
  on,
  gradient,
}: {
  fraction: number;
  on: boolean;
  gradient: string;
}) {
  const start = pointAt(DIAL_START, DIAL_RADIUS);
  const angle = knobAngle(fraction);
  return (
    <g class="dial-band">
      <path class="dial-track" d={arcPath(DIAL_START, DIAL_START + DIAL_SWEEP, DIAL_RADIUS)} />
      <BandScale />
      {fraction > 0 ? (
        <path
          class={on ? 'dial-fill on' : 'dial-fill'}
          d={arcPath(DIAL_START, angle, DIAL_RADIUS)}
          stroke={`url(#${gradient})`}
          pathLength={1}
        />
      ) : null}
      {/* The knob is drawn at the start of the arc and turned into place, so it travels along. */}
      <g
        class={on ? 'dial-knob on' : 'dial-knob'}
        data-angle={angle}
        style={{ transform: on ? `rotate(${angle - DIAL_START}deg)` : 'rotate(0deg)' }}
      >
        <circle class="dial-knob-glow" cx={start.x} cy={start.y} r={11} />
        <circle class="dial-knob-dot" cx={start.x} cy={start.y} r={6.5} />
      </g>
    </g>
  );
}
