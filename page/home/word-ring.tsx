import type { I18n } from '../i18n/bind-i18n';

const SIZE = 128;
const STROKE = 9;
const RADIUS = (SIZE - STROKE) / 2;
const CIRCUMFERENCE = 2 * Math.PI * RADIUS;

/** How full the ring is: words against the target, or full once there are words and no target. */
export function ringFraction(words: number, target: number): number {
  if (target > 0) return Math.min(1, words / target);
  return words > 0 ? 1 : 0;
}

/** The words of a document as a ring filling towards its target. */
export function WordRing({ i18n, words, target }: { i18n: I18n; words: number; target: number }) {
  const { m } = i18n;
  const offset = CIRCUMFERENCE * (1 - ringFraction(words, target));
  return (
    <div class="word-ring">
      <svg width={SIZE} height={SIZE} viewBox={`0 0 ${SIZE} ${SIZE}`} aria-hidden="true">
        <circle
          class="word-ring-track"
          cx={SIZE / 2}
          cy={SIZE / 2}
          r={RADIUS}
          stroke-width={STROKE}
        />
        <circle
          class="word-ring-value"
          cx={SIZE / 2}
          cy={SIZE / 2}
          r={RADIUS}
          stroke-width={STROKE}
          stroke-dasharray={CIRCUMFERENCE}
          stroke-dashoffset={offset}
          transform={`rotate(-90 ${SIZE / 2} ${SIZE / 2})`}
        />
      </svg>
      <div class="word-ring-text">
        <span class="word-ring-count display tabular">{i18n.number(words)}</span>
        <span class="word-ring-target tabular">
          {target > 0
            ? i18n.fmt(m.home.ofTarget, { target: i18n.number(target) })
            : i18n.plural(m.common.wordsShort, words)}
        </span>
      </div>
    </div>
  );
}
