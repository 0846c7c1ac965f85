import { isRawObject, type RawObject } from '../../assessment/raw-values';
import { checkChart, type CellValue } from './chart-check';
import {
  chartKinds,
  placeKinds,
  visualLimits,
  type ChartKind,
  type MapPlace,
  type MapsVisual,
  type MapView,
  type PlaceKind,
  type ProcessVisual,
  type Visual,
} from './visual-record';

// Stored visuals come from the library, from opened files and from the question bank. Each is
// read whole or not at all: a visual that cannot be drawn faithfully is left out, and the
// question's text, which lives apart from it, stays as it was.

function text(value: unknown): string | null {
  return typeof value === 'string' ? value.trim() : null;
}

function shortText(value: unknown, max: number): string | null {
  const read = text(value);
  return read !== null && read.length <= max ? read : null;
}

function cell(value: unknown): CellValue {
  if (value === undefined || value === null) return 'missing';
  return typeof value === 'number' && Number.isFinite(value) ? value : 'not_number';
}

function chartOf(raw: RawObject, kind: ChartKind): Visual | undefined {
  if (!Array.isArray(raw.categories) || !Array.isArray(raw.series)) return undefined;
  const series = raw.series.map((item) => ({
    name: isRawObject(item) ? (text(item.name) ?? '') : '',
    values: isRawObject(item) && Array.isArray(item.values) ? item.values.map(cell) : [],
  }));
  const categories = raw.categories.map((category) =>
    typeof category === 'string' ? category : '',
  );
  const checked = checkChart({
    kind,
    title: text(raw.title) ?? '',
    units: text(raw.units) ?? '',
    categories,
    series,
  });
  return checked.ok ? checked.visual : undefined;
}

function processOf(raw: RawObject, title: string): ProcessVisual | undefined {
  if (!Array.isArray(raw.steps)) return undefined;
  const steps = raw.steps.map((step) => ({
    label: isRawObject(step) ? shortText(step.label, visualLimits.label * 2) : null,
    detail: isRawObject(step) ? (shortText(step.detail ?? '', visualLimits.label) ?? null) : null,
  }));
  if (steps.length < 2 || steps.length > visualLimits.steps) return undefined;
  if (steps.some((step) => !step.label || step.detail === null)) return undefined;
  return {
    kind: 'process',
    title,
    steps: steps.map((step) => ({ label: step.label!, detail: step.detail! })),
    cycle: raw.cycle === true,
  };
}

function isPlaceKind(value: unknown): value is PlaceKind {
  return placeKinds.includes(value as PlaceKind);
}

function coordinate(value: unknown): number | null {
  return typeof value === 'number' && value >= 0 && value <= 100 ? value : null;
}

function placeOf(value: unknown): MapPlace | null {
  if (!isRawObject(value)) return null;
  const id = shortText(value.id, visualLimits.label);
  const name = shortText(value.name, visualLimits.label);
  const [x, y, w, h] = [value.x, value.y, value.w, value.h].map(coordinate);
  if (!id || !name || !isPlaceKind(value.kind)) return null;
  if (x === null || y === null || w === null || h === null || w === 0 || h === 0) return null;
  if (x + w > 100 || y + h > 100) return null;
  return { id, name, kind: value.kind, x, y, w, h };
}

function mapOf(value: unknown): MapView | null {
  if (!isRawObject(value) || !Array.isArray(value.places)) return null;
  const label = shortText(value.label, visualLimits.label);
  const places = value.places.map(placeOf);
  if (!label || places.length === 0 || places.length > visualLimits.places) return null;
  if (places.some((place) => place === null)) return null;
  const ids = new Set(places.map((place) => place!.id));
  return ids.size === places.length ? { label, places: places as MapPlace[] } : null;
}

function mapsOf(raw: RawObject, title: string): MapsVisual | undefined {
  const before = mapOf(raw.before);
  const after = mapOf(raw.after);
  return before && after ? { kind: 'maps', title, before, after } : undefined;
}

/**
 * The visual a stored value describes, checked as the writer's own figures are; undefined when
 * there is none or it cannot be drawn as stored.
 */
export function normalizeVisual(value: unknown): Visual | undefined {
  if (!isRawObject(value)) return undefined;
  if (chartKinds.includes(value.kind as ChartKind)) return chartOf(value, value.kind as ChartKind);
  const title = shortText(value.title, visualLimits.title);
  if (!title) return undefined;
  if (value.kind === 'process') return processOf(value, title);
  if (value.kind === 'maps') return mapsOf(value, title);
  return undefined;
}
