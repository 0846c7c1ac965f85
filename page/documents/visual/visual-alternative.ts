import { figureText } from './axis-scale';
import type { ChartVisual, MapPlace, MapsVisual, ProcessVisual, Visual } from './visual-record';

// What a visual shows, in a form a screen reader can walk through: a chart's figures as a
// table, a process's stages as a list, and what changed between two maps as a list. The texts
// are the visual's own (English, like the question); the words around them come from the
// catalogs when the alternative is shown.

export interface TableAlternative {
  readonly kind: 'table';
  readonly title: string;
  readonly units: string;
  /** One column per series; an empty name stands for the only series of a chart. */
  readonly columns: readonly string[];
  readonly rows: readonly { readonly head: string; readonly cells: readonly string[] }[];
}

export interface StepsAlternative {
  readonly kind: 'steps';
  readonly title: string;
  readonly steps: readonly { readonly label: string; readonly detail: string }[];
  readonly cycle: boolean;
}

/** The nine parts of a map, by the compass. */
export type Compass =
  | 'north_west'
  | 'north'
  | 'north_east'
  | 'west'
  | 'centre'
  | 'east'
  | 'south_west'
  | 'south'
  | 'south_east';

export type MapChange =
  | {
      readonly kind: 'added' | 'removed' | 'unchanged';
      readonly name: string;
      readonly where: Compass;
    }
  | {
      readonly kind: 'replaced';
      readonly from: string;
      readonly to: string;
      readonly where: Compass;
    }
  | { readonly kind: 'moved'; readonly name: string; readonly from: Compass; readonly to: Compass }
  | { readonly kind: 'enlarged' | 'reduced'; readonly name: string; readonly where: Compass };

export interface ChangesAlternative {
  readonly kind: 'changes';
  readonly title: string;
  readonly before: string;
  readonly after: string;
  readonly changes: readonly MapChange[];
}

export type VisualAlternative = TableAlternative | StepsAlternative | ChangesAlternative;

function chartTable(chart: ChartVisual): TableAlternative {
  const suffix = chart.units === '%' ? '%' : '';
  return {
    kind: 'table',
    title: chart.title,
    units: chart.units,
    columns: chart.series.map((series) => series.name),
    rows: chart.categories.map((category, row) => ({
      head: category,
      cells: chart.series.map((series) => `${figureText(series.values[row])}${suffix}`),
    })),
  };
}

function processSteps(process: ProcessVisual): StepsAlternative {
  return { kind: 'steps', title: process.title, steps: process.steps, cycle: process.cycle };
}

const rows = ['north', '', 'south'] as const;
const columns = ['west', '', 'east'] as const;

/** The part of the map where the middle of a place lies. */
export function compassOf(place: MapPlace): Compass {
  const third = (value: number) => (value < 100 / 3 ? 0 : value > 200 / 3 ? 2 : 1);
  const row = rows[third(place.y + place.h / 2)];
  const column = columns[third(place.x + place.w / 2)];
  if (row === '' && column === '') return 'centre';
  return (row === '' ? column : column === '' ? row : `${row}_${column}`) as Compass;
}

// A place counts as grown or shrunk when its area changed by more than a quarter.
const SIZE_CHANGE = 1.25;

function changeOf(before: MapPlace, after: MapPlace): MapChange {
  const where = compassOf(after);
  if (before.name !== after.name)
    return { kind: 'replaced', from: before.name, to: after.name, where };
  const from = compassOf(before);
  if (from !== where) return { kind: 'moved', name: after.name, from, to: where };
  const growth = (after.w * after.h) / (before.w * before.h);
  if (growth > SIZE_CHANGE) return { kind: 'enlarged', name: after.name, where };
  if (growth < 1 / SIZE_CHANGE) return { kind: 'reduced', name: after.name, where };
  return { kind: 'unchanged', name: after.name, where };
}

/**
 * What changed between the two maps, place by place: the places of the first map in order
 * (replaced, moved, grown, shrunk, removed or kept), then the places that are new.
 */
export function mapChanges(maps: MapsVisual): MapChange[] {
  const later = new Map(maps.after.places.map((place) => [place.id, place]));
  const earlier = new Set(maps.before.places.map((place) => place.id));
  const changes: MapChange[] = maps.before.places.map((place) => {
    const after = later.get(place.id);
    return after
      ? changeOf(place, after)
      : { kind: 'removed', name: place.name, where: compassOf(place) };
  });
  for (const place of maps.after.places) {
    if (!earlier.has(place.id))
      changes.push({ kind: 'added', name: place.name, where: compassOf(place) });
  }
  return changes;
}

/** The text alternative of a visual. */
export function visualAlternative(visual: Visual): VisualAlternative {
  if (visual.kind === 'process') return processSteps(visual);
  if (visual.kind === 'maps') {
    return {
      kind: 'changes',
      title: visual.title,
      before: visual.before.label,
      after: visual.after.label,
      changes: mapChanges(visual),
    };
  }
  return chartTable(visual);
}
