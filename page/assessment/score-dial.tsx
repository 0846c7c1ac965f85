import { useState } from 'preact/hooks';
import { useCountUp } from '../ui/count-up';
import type { OverallScore } from './assessment-result';
import { dialFraction, isBandScale } from './band-scale';
import { DialBandArc } from './dial-band-arc';
import { DIAL_CENTRE, DIAL_SIZE } from './dial-geometry';
import { DialLevelArcs } from './dial-level-arcs';
import { useSwitchOn } from './use-switch-on';
import './score-dial.css';

const SWITCH_ON_MS = 80;
const COUNT_UP_MS = 1100;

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
          <DialLevelArcs level={level} on={on} gradient={gradient} />
        ) : (
          <DialBandArc fraction={dialFraction(overall)} on={on} gradient={gradient} />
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
