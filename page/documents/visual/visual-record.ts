// The picture an Academic Task 1 question is about, kept as data rather than as an image, so
// that the same record draws the figure on screen in either theme, prints it as vectors in the
// PDFs and reads out as a table or a list to a screen reader. Its texts are part of the exam
// question, so they are English whatever the language of the interface.

/** The visuals drawn from a table of figures. */
export type ChartKind = 'bar' | 'line' | 'pie' | 'table';

export type VisualKind = ChartKind | 'process' | 'maps';

export const chartKinds: readonly ChartKind[] = ['bar', 'line', 'pie', 'table'];

export const visualKinds: readonly VisualKind[] = [...chartKinds, 'process', 'maps'];

/** One row of figures: a year, a country, a group, with one value per category. */
export interface ChartSeries {
  readonly name: string;
  readonly values: readonly number[];
}

/**
 * A bar chart, line graph, pie chart or table. Categories run along the horizontal axis (the
 * slices of a pie, the rows of a table); each series is one colour of bars, one line, one pie or
 * one column.
 */
export interface ChartVisual {
  readonly kind: ChartKind;
  readonly title: string;
  /** What the figures count, such as "%" or "millions"; may be empty. */
  readonly units: string;
  readonly categories: readonly string[];
  readonly series: readonly ChartSeries[];
}

export interface ProcessStep {
  /** A short name of the stage, such as "Leaves picked". */
  readonly label: string;
  /** A small note under it, such as "12–18 hours"; may be empty. */
  readonly detail: string;
}

/** Stages in order, joined by arrows; a cycle returns from the last stage to the first. */
export interface ProcessVisual {
  readonly kind: 'process';
  readonly title: string;
  readonly steps: readonly ProcessStep[];
  readonly cycle: boolean;
}

/** How a place is drawn on a map. */
export type PlaceKind = 'building' | 'green' | 'water' | 'road' | 'open';

export const placeKinds: readonly PlaceKind[] = ['building', 'green', 'water', 'road', 'open'];

/**
 * One labelled place on a map. The box is given in hundredths of the map's width and height
 * from its top left corner; the same id on both maps is the same place, so the two maps can be
 * compared.
 */
export interface MapPlace {
  readonly id: string;
  readonly name: string;
  readonly kind: PlaceKind;
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}

export interface MapView {
  /** The time the map shows, such as "1995" or "Today". */
  readonly label: string;
  readonly places: readonly MapPlace[];
}

/** Two maps of one place, before and after. */
export interface MapsVisual {
  readonly kind: 'maps';
  readonly title: string;
  readonly before: MapView;
  readonly after: MapView;
}

export type Visual = ChartVisual | ProcessVisual | MapsVisual;

export function isChart(visual: Visual): visual is ChartVisual {
  return visual.kind !== 'process' && visual.kind !== 'maps';
}

/** How much a visual may hold: enough for any exam picture, little enough to stay legible. */
export const visualLimits = {
  title: 120,
  label: 40,
  units: 24,
  series: 6,
  pies: 4,
  categories: 12,
  slices: 8,
  steps: 12,
  places: 14,
} as const;
