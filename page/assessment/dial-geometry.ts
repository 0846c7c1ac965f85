import { cefrLevels, type CefrLevel } from '../documents/bands-and-levels';

/** The score dial's size in pixels; the dial is square. */
export const DIAL_SIZE = 248;
export const DIAL_CENTRE = DIAL_SIZE / 2;
export const DIAL_RADIUS = DIAL_SIZE / 2 - 22;
/** The arc starts at the bottom left and sweeps three quarters of a turn clockwise. */
export const DIAL_START = 225;
export const DIAL_SWEEP = 270;

const SEGMENT_ANGLE = DIAL_SWEEP / cefrLevels.length;
const SEGMENT_GAP = 2;
const BAND_TOP = 9;

export interface Point {
  readonly x: number;
  readonly y: number;
}

/** A point on a circle round the dial's centre; angles are degrees clockwise from the top. */
export function pointAt(angle: number, radius: number): Point {
  const radians = ((angle - 90) * Math.PI) / 180;
  return {
    x: DIAL_CENTRE + radius * Math.cos(radians),
    y: DIAL_CENTRE + radius * Math.sin(radians),
  };
}

/** The SVG path of a clockwise arc between two angles. */
export function arcPath(from: number, to: number, radius: number): string {
  const start = pointAt(from, radius);
  const end = pointAt(to, radius);
  const large = to - from > 180 ? 1 : 0;
  return `M ${start.x.toFixed(2)} ${start.y.toFixed(2)} A ${radius} ${radius} 0 ${large} 1 ${end.x.toFixed(2)} ${end.y.toFixed(2)}`;
}

/** The angle of the knob for a dial fraction from 0 to 1. */
export function knobAngle(fraction: number): number {
  return DIAL_START + DIAL_SWEEP * fraction;
}

/** The angle of the tick for a band from 0 to 9. */
export function tickAngle(band: number): number {
  return DIAL_START + (DIAL_SWEEP * band) / BAND_TOP;
}

export interface LevelSegment {
  readonly level: CefrLevel;
  readonly index: number;
  readonly from: number;
  readonly to: number;
  /** Whether the segment is filled: every level up to the result's own. */
  readonly lit: boolean;
  readonly current: boolean;
}

/** The six CEFR segments of the dial, lit up to and including the given level. */
export function levelSegments(level: string | null): LevelSegment[] {
  const reached = cefrLevels.indexOf(level as CefrLevel);
  return cefrLevels.map((name, index) => ({
    level: name,
    index,
    from: DIAL_START + SEGMENT_ANGLE * index + SEGMENT_GAP,
    to: DIAL_START + SEGMENT_ANGLE * (index + 1) - SEGMENT_GAP,
    lit: index <= reached,
    current: index === reached,
  }));
}
