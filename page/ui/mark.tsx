import { useState } from 'preact/hooks';

/** The three shards of the mark in its 540 × 507 drawing area: the main one, then two trailing. */
export const MARK_SHARDS = [
  'M413 0 540 54 222 507 159 435Z',
  'M222 72 328 54 116 344 85 272Z',
  'M74 290 148 281 21 471 0 398Z',
] as const;

const CLAY = '#b85535';

/** `spark` fills with the warm gradient, `clay` with the mark colour, anything else with the text colour. */
export type MarkTone = 'spark' | 'clay' | (string & {});

export interface MarkProps {
  size?: number;
  tone?: MarkTone;
  /** The accessible name; without it the mark is decoration. */
  title?: string;
}

// Gradient identifiers are document-wide, and two marks sharing one would both break when the
// first is removed. A counter gives every instance its own, across separate render roots too.
let gradientCount = 0;

function nextGradientId(): string {
  gradientCount += 1;
  return `mark-spark-${gradientCount}`;
}

function fillOf(tone: MarkTone, gradientId: string): string {
  if (tone === 'spark') return `url(#${gradientId})`;
  if (tone === 'clay') return CLAY;
  return 'currentColor';
}

/** The product's mark: three shards, as an image when titled, else hidden from assistive technology. */
export function Mark({ size = 24, tone = 'spark', title }: MarkProps) {
  const [gradientId] = useState(nextGradientId);
  const fill = fillOf(tone, gradientId);
  return (
    <svg
      class="mark"
      width={size}
      height={size}
      viewBox="0 0 540 507"
      role={title ? 'img' : undefined}
      aria-label={title || undefined}
      aria-hidden={title ? undefined : 'true'}
    >
      {title ? <title>{title}</title> : null}
      {tone === 'spark' ? (
        <defs>
          <linearGradient
            id={gradientId}
            gradientUnits="userSpaceOnUse"
            x1="0"
            y1="507"
            x2="540"
            y2="0"
          >
            <stop offset="0" stop-color="#f8c078" />
            <stop offset="1" stop-color="#e2703a" />
          </linearGradient>
        </defs>
      ) : null}
      {MARK_SHARDS.map((shard) => (
        <path key={shard} d={shard} fill={fill} />
      ))}
    </svg>
  );
}
