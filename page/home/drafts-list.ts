import type { LibraryDocument } from '../documents/document-record';
import type { ExamId } from '../documents/exams';
import { searchForm } from '../foundation/search-form';
import {
  draftEntries,
  entriesByRecency,
  entryExam,
  entrySearchText,
  entryTitle,
  entryValue,
  type DraftEntry,
} from './draft-entries';

export type DraftSort = 'recent' | 'title' | 'band';

/** The drafts screen's view of the list: its search text, exam filter and order. */
export interface DraftView {
  readonly search: string;
  readonly exam: ExamId | 'all';
  readonly sort: DraftSort;
}

export const initialDraftView: DraftView = { search: '', exam: 'all', sort: 'recent' };

/** Empties the search and shows every exam again; the order stays as chosen. */
export function clearFilter(view: DraftView): DraftView {
  return { ...view, search: '', exam: 'all' };
}

function matches(entry: DraftEntry, query: string): boolean {
  return searchForm(entrySearchText(entry)).includes(query);
}

// Rows without a result go after every scored one; equal rows keep their library order,
// which the sort's stability preserves.
function byBestResult(entries: DraftEntry[]): DraftEntry[] {
  const scored = entries.map((entry) => ({ entry, value: entryValue(entry) }));
  scored.sort((a, b) => {
    if (a.value === null || b.value === null)
      return (a.value === null ? 1 : 0) - (b.value === null ? 1 : 0);
    return b.value - a.value;
  });
  return scored.map(({ entry }) => entry);
}

function sorted(entries: DraftEntry[], sort: DraftSort, collator: Intl.Collator): DraftEntry[] {
  if (sort === 'recent') return entriesByRecency(entries);
  if (sort === 'title') {
    return [...entries].sort((a, b) => collator.compare(entryTitle(a), entryTitle(b)));
  }
  return byBestResult(entries);
}

/**
 * The rows the drafts screen lists, a paper as one row with its tasks: those of the chosen exam
 * whose titles and questions contain the search text, in the chosen order. Titles are ordered
 * by the collator of the writer's language.
 */
export function visibleDrafts(
  documents: readonly LibraryDocument[],
  view: DraftView,
  collator: Intl.Collator,
): DraftEntry[] {
  const query = searchForm(view.search.trim());
  const kept = draftEntries(documents).filter(
    (entry) => (view.exam === 'all' || entryExam(entry) === view.exam) && matches(entry, query),
  );
  return sorted(kept, view.sort, collator);
}
