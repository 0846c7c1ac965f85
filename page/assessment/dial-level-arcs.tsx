import { arcPath, DIAL_RADIUS, levelSegments, pointAt } from './dial-geometry';

const SEGMENT_STAGGER_MS = 110;

/** The six CEFR segments, lit one after another up to the result's level, with their names. */
export function DialLevelArcs({
  level,
  on,
  gradient,
}: {
  level: string;
  on: boolean;
  gradient: string;
}) {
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
