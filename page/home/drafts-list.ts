import type { LibraryDocument } from '../documents/document-record';
import type { ExamId } from '../documents/exams';
import { byRecency, latestResult } from './latest-result';
import { searchForm } from '../foundation/search-form';
import { scoreOf } from '../assessment/score';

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

function matches(document: LibraryDocument, query: string): boolean {
  return searchForm(`${document.title} ${document.prompt}`).includes(query);
}

function bestValue(document: LibraryDocument): number | null {
  const result = latestResult(document);
  return result ? scoreOf(result.overall).value : null;
}

// Drafts without a result go after every scored one; equal drafts keep their library order,
// which the sort's stability preserves.
function byBestResult(documents: LibraryDocument[]): LibraryDocument[] {
  const scored = documents.map((document) => ({ document, value: bestValue(document) }));
  scored.sort((a, b) => {
    if (a.value === null || b.value === null)
      return (a.value === null ? 1 : 0) - (b.value === null ? 1 : 0);
    return b.value - a.value;
  });
  return scored.map((entry) => entry.document);
}

function sorted(
  documents: LibraryDocument[],
  sort: DraftSort,
  collator: Intl.Collator,
): LibraryDocument[] {
  if (sort === 'recent') return byRecency(documents);
  if (sort === 'title') return [...documents].sort((a, b) => collator.compare(a.title, b.title));
  return byBestResult(documents);
}

/**
 * The documents the drafts screen lists: those of the chosen exam whose title and question
 * contain the search text, in the chosen order. Titles are ordered by the collator of the
 * writer's language.
 */
export function visibleDrafts(
  documents: readonly LibraryDocument[],
  view: DraftView,
  collator: Intl.Collator,
): LibraryDocument[] {
  const query = searchForm(view.search.trim());
  const kept = documents.filter(
    (document) => (view.exam === 'all' || document.exam === view.exam) && matches(document, query),
  );
  return sorted(kept, view.sort, collator);
}
