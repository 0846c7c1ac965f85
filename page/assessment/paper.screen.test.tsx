import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { LibraryDocument, PaperRecord } from '../documents/document-record';
import { libraryState } from '../documents/library-stores';
import { emptyLibrary } from '../documents/library-text';
import { PAPER_START, testPaperDocuments, testPaperRecord } from '../documents/test-papers';
import { band, cefrLevel, testAssessment } from '../home/test-assessments';
import { setLanguage } from '../i18n/set-language';
import { route } from '../shell/route';
import { click, mount, unmountAll } from '../ui/test-support';
import { assessmentJobs } from './assessment-jobs';
import type { OverallScore } from './assessment-result';
import PaperScreen from './paper.screen';

const MINUTE = 60_000;
const ENDED = testPaperRecord({ endedAt: PAPER_START + 52 * MINUTE });
const LONG_ENOUGH = `<p>${'word '.repeat(90)}</p>`;

function show(paper: PaperRecord, results: (OverallScore | null)[], docs?: LibraryDocument[]) {
  const documents = (docs ?? testPaperDocuments(paper)).map((document, index) => {
    const overall = results[index];
    const assessments = overall ? [testAssessment(overall, `2025-03-07T1${index}:00:00.000Z`)] : [];
    return { ...document, content: LONG_ENOUGH, words: 90, assessments };
  });
  libraryState.set({ documents, activity: {} });
  return mount(<PaperScreen docId={documents[0].id} />);
}

const texts = (view: HTMLElement, selector: string) =>
  [...view.querySelectorAll(selector)].map((element) => element.textContent);
const button = (view: HTMLElement, text: string) =>
  [...view.querySelectorAll('button')].find((found) => found.textContent?.includes(text))!;

beforeAll(() => setLanguage('en'));

beforeEach(() => {
  vi.useFakeTimers({ now: PAPER_START + 70 * MINUTE });
  assessmentJobs.set({});
});

afterEach(() => {
  unmountAll();
  vi.useRealTimers();
  libraryState.set(emptyLibrary);
});

describe('the report of an IELTS paper', () => {
  it('shows each task’s band with its report, the time used and the writing band', () => {
    const view = show(ENDED, [band(6), band(7)]);
    expect(texts(view, '.paper-task-score')).toEqual(['6.0', '7.0']);
    expect(texts(view, '.report-chip')).toEqual(['52 min of 60 min', '2 tasks']);
    expect(texts(view, '.paper-hero-note')).toEqual([
      'Task 2 counts twice as much as Task 1; the result is rounded to the nearest half band.',
    ]);
    expect(view.querySelector('.paper-band .score-dial')).not.toBeNull();
    click(button(view, 'Open the report'));
    expect(route.get()).toMatchObject({ screen: 'report', docId: 'task-1' });
  });

  it('waits for both bands before giving the writing band', () => {
    const view = show(ENDED, [band(6), null]);
    expect(texts(view, '.paper-hero-note')).toEqual([
      'The writing band appears once both tasks have a band.',
    ]);
    expect(texts(view, '.paper-task-status')).toEqual(['Not assessed yet']);
  });

  it('assesses every task that can be sent, each through its own job', () => {
    const view = show(ENDED, [null, null]);
    click(button(view, 'Assess the paper'));
    // Without a centre address the jobs end at once; that each task had one is what counts here.
    expect(Object.keys(assessmentJobs.get()).sort()).toEqual(['task-1', 'task-2']);
  });

  it('says that a paper still running is assessed once it is over', () => {
    const view = show(testPaperRecord({ minutes: 120 }), [null, null]);
    expect(texts(view, '.paper-assess-body')).toEqual([
      'The paper is still running. Finish it, or let the time run out, before it is assessed.',
    ]);
    click(button(view, 'Back to the paper'));
    expect(route.get()).toEqual({ screen: 'editor', docId: 'task-1' });
  });
});

it('shows the levels of a CEFR paper side by side', () => {
  const paper = testPaperRecord({ exam: 'cefr', tasks: ['a', 'b', 'c'], endedAt: PAPER_START });
  const documents = ['a', 'b', 'c'].map((id, index) => ({
    ...testPaperDocuments(paper)[0],
    id,
    exam: 'cefr' as const,
    task: (['informal_letter', 'formal_letter', 'essay'] as const)[index],
  }));
  const view = show(paper, [cefrLevel('B1', 50), cefrLevel('B2', 68), null], documents);
  expect(texts(view, '.paper-level-value')).toEqual(['B1', 'B2', '—']);
  expect(texts(view, '.paper-level-task')).toEqual(['Informal letter', 'Formal letter', 'Essay']);
  expect(view.querySelector('.paper-band')).toBeNull();
});
