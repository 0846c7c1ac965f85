import { searchForm } from '../foundation/search-form';

/** The part of a palette entry that filtering looks at. */
export interface Labelled {
  readonly label: string;
}

/**
 * The entries whose label contains the query, in their original order. The query is trimmed and
 * compared without regard to letter case or to which apostrophe spells an Uzbek o‘ or g‘; an
 * empty query keeps every entry.
 */
export function filterEntries<T extends Labelled>(entries: readonly T[], query: string): T[] {
  const wanted = searchForm(query.trim());
  if (wanted === '') return [...entries];
  return entries.filter((entry) => searchForm(entry.label).includes(wanted));
}

/** The active position after moving by `step`, held between the first and the last entry. */
export function moveActive(active: number, step: number, count: number): number {
  if (count === 0) return 0;
  return Math.min(count - 1, Math.max(0, active + step));
}
