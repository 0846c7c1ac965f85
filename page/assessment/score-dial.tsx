import { useState } from 'preact/hooks';
import { useCountUp } from '../ui/count-up';
import type { OverallScore } from './assessment-result';
import { dialFraction, isBandScale } from './band-scale';
import {
  arcPath,
  DIAL_CENTRE,
  DIAL_RADIUS,
  DIAL_SIZE,
  DIAL_START,
  DIAL_SWEEP,
  knobAngle,
  levelSegments,
  pointAt,
  tickAngle,
} from './dial-geometry';
import { useSwitchOn } from './use-switch-on';
import './score-dial.css';

const SWITCH_ON_MS = 80;
const COUNT_UP_MS = 1100;
const SEGMENT_STAGGER_MS = 110;
const BAND_TICKS = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9];
const BAND_LABELS = [0, 3, 5, 7, 9];

let gradientCount = 0;

// Gradient ids are shared by the whole page, so every dial takes its own.
function nextGradientId(): string {
  gradientCount += 1;
  return `dial-spark-${gradientCount}`;
}

function Gradient({ id }: { id: string }) {
  return (
    <defs>
      <linearGradient
        id={id}
        gradientUnits="userSpaceOnUse"
        x1="0"
        y1={DIAL_SIZE}
        x2={DIAL_SIZE}
        y2="0"
      >
        <stop offset="0" stop-color="#f8c078" />
        <stop offset="1" stop-color="#e2703a" />
      </linearGradient>
    </defs>
  );
}

function LevelArcs({ level, on, gradient }: { level: string; on: boolean; gradient: string }) {
  return (
    <g class="dial-levels">
      {levelSegments(level).map((segment) => {
        const middle = pointAt((segment.from + segment.to) / 2, DIAL_RADIUS - 30);
        const path = arcPath(segment.from, segment.to, DIAL_RADIUS);
        const shown = on && segment.lit;
        return (
          <g key={segment.level} data-level={segment.level} data-lit={String(segment.lit)}>
            <path class="dial-track" d={path} />
            <path
              class={shown ? 'dial-segment on' : 'dial-segment'}
              d={path}
              stroke={`url(#${gradient})`}
              style={{ transitionDelay: `${SEGMENT_STAGGER_MS * segment.index}ms` }}
            />
            <text
              class={segment.current ? 'dial-level-name current' : 'dial-level-name'}
              x={middle.x}
              y={middle.y}
            >
              {segment.level}
            </text>
          </g>
        );
      })}
    </g>
  );
}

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

function BandArc({ fraction, on, gradient }: { fraction: number; on: boolean; gradient: string }) {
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

function LevelCentre({ overall, caption }: { overall: OverallScore; caption: string | null }) {
  return (
    <div class="dial-centre">
      <span class="dial-figure display">{overall.level}</span>
      <span class="dial-score tabular">{`${Math.round(overall.score)} / 100`}</span>
      {caption ? <span class="dial-caption">{caption}</span> : null}
    </div>
  );
}

function CountingCentre({ overall, caption }: { overall: OverallScore; caption: string | null }) {
  const onBands = isBandScale(overall);
  const target = onBands ? (overall.band ?? overall.score) : overall.score;
  const shown = useCountUp(target, COUNT_UP_MS, onBands ? 1 : 0);
  return (
    <div class="dial-centre">
      <span class="dial-figure display tabular" data-target={String(target)}>
        {shown}
      </span>
      {caption ? <span class="dial-caption">{caption}</span> : null}
    </div>
  );
}

/**
 * The overall result on a three-quarter dial: six lit segments for a CEFR level, otherwise a
 * band track with ticks, filled up to the score, with a knob at its end.
 */
export function ScoreDial({ overall, caption }: { overall: OverallScore; caption: string | null }) {
  const [gradient] = useState(nextGradientId);
  const on = useSwitchOn(SWITCH_ON_MS);
  const level = overall.level;
  return (
    <div class="score-dial" style={{ width: DIAL_SIZE, height: DIAL_SIZE }}>
      <svg
        width={DIAL_SIZE}
        height={DIAL_SIZE}
        viewBox={`0 0 ${DIAL_SIZE} ${DIAL_SIZE}`}
        aria-hidden="true"
        style={{ '--dial-centre': `${DIAL_CENTRE}px` }}
      >
        <Gradient id={gradient} />
        {level ? (
          <LevelArcs level={level} on={on} gradient={gradient} />
        ) : (
          <BandArc fraction={dialFraction(overall)} on={on} gradient={gradient} />
        )}
      </svg>
      {level ? (
        <LevelCentre overall={overall} caption={caption} />
      ) : (
        <CountingCentre overall={overall} caption={caption} />
      )}
    </div>
  );
}
