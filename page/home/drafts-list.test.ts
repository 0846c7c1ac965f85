// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { testDocument } from '../documents/test-documents';
import { clearFilter, visibleDrafts, type DraftView } from './drafts-list';
import { band, cefrLevel, testAssessment } from './test-assessments';

const collator = new Intl.Collator('en');
const essay = testDocument({
  id: 'essay',
  title: 'The architecture of belonging',
  prompt: 'Is a sense of community essential for well-being?',
  updatedAt: 3_000,
});
const letter = testDocument({
  id: 'letter',
  title: 'A letter to the council',
  exam: 'cefr',
  task: 'formal_letter',
  prompt: 'The library is closing.',
  updatedAt: 1_000,
  assessments: [testAssessment(cefrLevel('B1', 52))],
});
const report = testDocument({
  id: 'report',
  title: 'Tourists in Samarkand',
  task: 'task1',
  prompt: '',
  updatedAt: 2_000,
  assessments: [testAssessment(band(4))],
});
const library = [essay, letter, report];

function ids(view: Partial<DraftView>): string[] {
  const full: DraftView = { search: '', exam: 'all', sort: 'recent', ...view };
  return visibleDrafts(library, full, collator).map((document) => document.id);
}

describe('the drafts list', () => {
  it.each([
    ['a title in another case', 'BELONG', ['essay']],
    ['a word of the question', 'community', ['essay']],
    ['text spanning the title and the question', 'council the library', ['letter']],
    ['surrounding spaces trimmed', '  samarkand ', ['report']],
    ['nothing', 'zebra', []],
  ])('finds %s', (_, search, expected) => {
    expect(ids({ search })).toEqual(expected);
  });

  it.each([
    ['recently edited', 'recent', ['essay', 'report', 'letter']],
    ['title', 'title', ['letter', 'essay', 'report']],
    ['best result, unassessed last', 'band', ['letter', 'report', 'essay']],
  ] as const)('sorts by %s', (_, sort, expected) => {
    expect(ids({ sort })).toEqual(expected);
  });

  it('keeps drafts without a result in library order behind an assessed 4.0', () => {
    const unassessed = [testDocument({ id: 'x' }), testDocument({ id: 'y' })];
    const view: DraftView = { search: '', exam: 'all', sort: 'band' };
    const listed = visibleDrafts([unassessed[0], report, unassessed[1]], view, collator);
    expect(listed.map((document) => document.id)).toEqual(['report', 'x', 'y']);
  });

  it('filters by exam and clears search and filter but not the order', () => {
    const view: DraftView = { search: 'zebra', exam: 'cefr', sort: 'title' };
    expect(visibleDrafts(library, view, collator)).toEqual([]);
    expect(ids({ exam: 'cefr' })).toEqual(['letter']);
    const cleared = clearFilter(view);
    expect(cleared).toEqual({ search: '', exam: 'all', sort: 'title' });
    expect(visibleDrafts(library, cleared, collator).map((document) => document.id)).toEqual([
      'letter',
      'essay',
      'report',
    ]);
  });
});
