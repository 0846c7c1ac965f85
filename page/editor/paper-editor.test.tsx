import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { act } from 'preact/test-utils';
import type { PaperRecord } from '../documents/document-record';
import { libraryState } from '../documents/library-stores';
import { emptyLibrary } from '../documents/library-text';
import { PAPER_START, testPaperDocuments, testPaperRecord } from '../documents/test-papers';
import { setLanguage } from '../i18n/set-language';
import AssessDialog from '../assessment/assess.overlay';
import { closedOverlays, overlays, setOverlays } from '../shell/overlays';
import { route } from '../shell/route';
import { toasts } from '../ui/toast-store';
import { click, mount, unmountAll } from '../ui/test-support';
import EditorScreen from './editor.screen';
import { detachPaperClock, paperClockTime } from './paper-clock';

const MINUTE = 60_000;

function show(paper: PaperRecord, now: number, docId = 'task-1'): HTMLElement {
  vi.spyOn(paperClockTime, 'now').mockImplementation(() => now);
  vi.setSystemTime(now);
  libraryState.set({
    documents: testPaperDocuments(paper, { content: '<p>One two three</p>', words: 3 }),
    activity: {},
  });
  const view = mount(<EditorScreen docId={docId} />);
  act(() => {
    vi.advanceTimersByTime(20);
  });
  return view;
}

const texts = (view: HTMLElement, selector: string) =>
  [...view.querySelectorAll(selector)].map((element) => element.textContent);
const surface = (view: HTMLElement) => view.querySelector<HTMLElement>('.editor-surface')!;

beforeAll(() => setLanguage('en'));

beforeEach(() => {
  vi.useFakeTimers();
  setOverlays(closedOverlays);
  toasts.set([]);
});

afterEach(() => {
  unmountAll();
  detachPaperClock();
  vi.useRealTimers();
  libraryState.set(emptyLibrary);
});

describe('a task of a paper under exam conditions', () => {
  const running = () => show(testPaperRecord(), PAPER_START + 10 * MINUTE);

  it('stays writable and leaves out every help the exam does not give', () => {
    const view = running();
    // The spell checker itself is proven off in the real window, which has one.
    expect(surface(view).getAttribute('contenteditable')).toBe('true');
    expect(texts(view, '.panel-tab-button')).toEqual(['Notes']);
    expect(view.querySelector('.editor-assess')).toBeNull();
    expect(texts(view, '.words-pill')).toEqual(['3']);
    expect(view.querySelector('.editor-screen')!.classList.contains('is-exam')).toBe(true);
  });

  it('shows the tasks with their words against each minimum, and the clock that cannot stop', () => {
    const view = running();
    expect(texts(view, '.paper-task')).toEqual(['Task 13 / 150', 'Task 23 / 250']);
    expect(view.querySelector('.paper-task[aria-current="page"]')!.textContent).toMatch(/^Task 1/);
    expect(texts(view, '.timer-pill-text')).toEqual(['50:00']);
    click(view.querySelector('.timer-pill')!);
    expect(texts(view, '.timer-menu-fixed')).toEqual(['An exam clock cannot be paused.']);
    expect(view.querySelector('.timer-menu-actions')).toBeNull();
  });

  it('moves to another task from the bar', () => {
    const view = running();
    click([...view.querySelectorAll('.paper-task')][1]);
    expect(route.get()).toEqual({ screen: 'editor', docId: 'task-2' });
  });

  it('keeps assessment closed until the end, however it is asked for', () => {
    running();
    act(() => setOverlays({ assess: { docId: 'task-1' } }));
    const dialog = mount(<AssessDialog value={{ docId: 'task-1' }} />);
    expect(dialog.querySelector('.dialog')).toBeNull();
    expect(overlays.get().assess).toBeNull();
    expect(toasts.get().map((toast) => toast.message)).toEqual([
      'Assessment opens when the time is up or you finish.',
    ]);
  });

  it('finishes the paper early after asking, and locks every task', () => {
    const view = running();
    click([...view.querySelectorAll('.paper-bar button')].at(-1)!);
    const dialog = document.querySelector('.paper-finish-dialog')!;
    expect(dialog.textContent).toContain('Finish the paper now?');
    click([...dialog.querySelectorAll('button')].at(-1)!);
    expect(libraryState.get().documents.map((document) => document.paper!.endedAt)).toEqual([
      PAPER_START + 10 * MINUTE,
      PAPER_START + 10 * MINUTE,
    ]);
    expect(surface(view).getAttribute('contenteditable')).toBe('false');
    expect(texts(view, '.paper-ended-state strong')).toEqual(['Finished']);
  });
});

describe('a task of a paper that is over', () => {
  const over = () => show(testPaperRecord(), PAPER_START + 90 * MINUTE);

  it('is read-only with "Time is up", and offers the assessment of the paper', () => {
    const view = over();
    expect(surface(view).getAttribute('contenteditable')).toBe('false');
    expect(surface(view).getAttribute('aria-readonly')).toBe('true');
    expect(view.querySelector<HTMLInputElement>('.editor-title')!.readOnly).toBe(true);
    expect(view.querySelector('.format-toolbar')).toBeNull();
    expect(texts(view, '.paper-ended-state strong')).toEqual(['Time is up']);
    expect(texts(view, '.paper-ended button')).toEqual(['Paper report', 'Assess the paper']);
    expect(texts(view, '.panel-tab-button')).toEqual(['Goals', 'Notes', 'Feedback']);
    expect(view.querySelector('.editor-assess')).not.toBeNull();
  });

  it('asks before deleting one task, deletes the whole paper, and Undo brings all of it back', () => {
    const view = over();
    click(view.querySelector('.menu-anchor > button')!);
    click([...view.querySelectorAll('.menu-item')].at(-1)!);
    const ask = document.querySelector('.dialog')!;
    expect(ask.textContent).toContain('Delete the whole paper?');
    click([...ask.querySelectorAll('button')].at(-1)!);
    expect(libraryState.get().documents).toEqual([]);
    expect(route.get()).toEqual({ screen: 'drafts' });
    const [toast] = toasts.get();
    expect(toast.message).toBe('“Mock paper” deleted');
    act(() => toast.action!.run());
    expect(libraryState.get().documents.map((document) => document.id)).toEqual([
      'task-1',
      'task-2',
    ]);
  });
});
