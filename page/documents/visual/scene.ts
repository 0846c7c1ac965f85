// A visual is laid out once as a scene: plain shapes in a coordinate space whose y axis points
// down, coloured by role rather than by value. The screen draws a scene as SVG with the
// theme's colours for the roles, the PDF draws it as vector paths with the printed page's, so
// both show the same figure.

/** The colour roles a scene paints with. */
export type Ink =
  | 'text'
  | 'muted'
  | 'subtle'
  | 'axis'
  | 'grid'
  | 'paper'
  | 'panel'
  | 'accent'
  | 'onAccent'
  | 'land'
  | 'building'
  | 'green'
  | 'water'
  | 'road'
  | SeriesInk;

export type SeriesInk =
  'series0' | 'series1' | 'series2' | 'series3' | 'series4' | 'series5' | 'series6' | 'series7';

const seriesInks: readonly SeriesInk[] = [
  'series0',
  'series1',
  'series2',
  'series3',
  'series4',
  'series5',
  'series6',
  'series7',
];

/** The colour of the n-th series (or slice), repeating after the last. */
export function seriesInk(index: number): SeriesInk {
  return seriesInks[index % seriesInks.length];
}

export interface Stroke {
  readonly stroke?: Ink;
  readonly width?: number;
  readonly dash?: boolean;
}

export type Shape =
  | ({
      readonly kind: 'rect';
      readonly x: number;
      readonly y: number;
      readonly w: number;
      readonly h: number;
      readonly fill?: Ink;
      readonly radius?: number;
    } & Stroke)
  | ({
      readonly kind: 'line';
      readonly x1: number;
      readonly y1: number;
      readonly x2: number;
      readonly y2: number;
    } & Stroke)
  | ({ readonly kind: 'path'; readonly d: string; readonly fill?: Ink } & Stroke)
  | ({
      readonly kind: 'circle';
      readonly cx: number;
      readonly cy: number;
      readonly r: number;
      readonly fill?: Ink;
    } & Stroke)
  | {
      readonly kind: 'text';
      readonly x: number;
      /** The baseline. */
      readonly y: number;
      readonly text: string;
      readonly size: number;
      readonly bold?: boolean;
      readonly anchor: 'start' | 'middle' | 'end';
      readonly fill: Ink;
    };

export interface Scene {
  readonly width: number;
  readonly height: number;
  readonly shapes: readonly Shape[];
}

/** The width every scene is laid out for; the screen and the page scale it to their room. */
export const SCENE_WIDTH = 560;
