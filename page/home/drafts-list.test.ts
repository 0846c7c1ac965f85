// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { testDocument } from '../documents/test-documents';
import { testPaperDocuments, testPaperRecord } from '../documents/test-papers';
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
  return visibleDrafts(library, full, collator).map((entry) => entry.id);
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
    expect(listed.map((entry) => entry.id)).toEqual(['report', 'x', 'y']);
  });

  it('filters by exam and clears search and filter but not the order', () => {
    const view: DraftView = { search: 'zebra', exam: 'cefr', sort: 'title' };
    expect(visibleDrafts(library, view, collator)).toEqual([]);
    expect(ids({ exam: 'cefr' })).toEqual(['letter']);
    const cleared = clearFilter(view);
    expect(cleared).toEqual({ search: '', exam: 'all', sort: 'title' });
    expect(visibleDrafts(library, cleared, collator).map((entry) => entry.id)).toEqual([
      'letter',
      'essay',
      'report',
    ]);
  });

  describe('a paper', () => {
    const [task1, task2] = testPaperDocuments(testPaperRecord({ title: 'Mock paper' }));
    const paperLibrary = [
      {
        ...task1,
        prompt: 'The chart shows tourists.',
        updatedAt: 500,
        assessments: [testAssessment(band(5))],
      },
      essay,
      { ...task2, updatedAt: 4_000, assessments: [testAssessment(band(6))] },
      report,
    ];
    const listed = (view: Partial<DraftView>) =>
      visibleDrafts(
        paperLibrary,
        { search: '', exam: 'all', sort: 'recent', ...view },
        collator,
      ).map((entry) => entry.id);

    it('is one row with its tasks in order, edited when its latest task was', () => {
      const rows = visibleDrafts(
        paperLibrary,
        { search: '', exam: 'all', sort: 'recent' },
        collator,
      );
      expect(rows.map((entry) => entry.id)).toEqual(['paper-1', 'essay', 'report']);
      const [paper] = rows;
      expect(paper.kind === 'paper' && paper.tasks.map((task) => task.id)).toEqual([
        'task-1',
        'task-2',
      ]);
    });

    it('is found by the question of any of its tasks, and filtered by its exam', () => {
      expect(listed({ search: 'tourists' })).toEqual(['paper-1', 'report']);
      expect(listed({ exam: 'cefr' })).toEqual([]);
    });

    it('is ranked by its writing band', () => {
      // Task 1 at 5.0 and Task 2 at 6.0 weigh (5 + 12) / 3 = 5.67, a writing band of 5.5.
      expect(listed({ sort: 'band' })).toEqual(['paper-1', 'report', 'essay']);
    });
  });
});
