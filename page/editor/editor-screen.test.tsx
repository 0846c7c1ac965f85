import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { LibraryDocument } from '../documents/document-record';
import { getDocument } from '../documents/library-operations';
import { libraryState } from '../documents/library-stores';
import { emptyLibrary } from '../documents/library-text';
import { testDocument } from '../documents/test-documents';
import { band, testAssessment } from '../home/test-assessments';
import { setLanguage } from '../i18n/set-language';
import { dispatchFlush } from '../shell/flush-event';
import { closedOverlays, overlays, setOverlays } from '../shell/overlays';
import { click, mount, pressKey, unmountAll } from '../ui/test-support';
import { act } from 'preact/test-utils';
import { assessmentJobs, updateJob } from '../assessment/assessment-jobs';
import EditorScreen from './editor.screen';
import { NOTES_DELAY_MS } from './notes-tab';
import { pauseTimer } from './timer';

function show(fields: Partial<LibraryDocument> = {}): HTMLElement {
  libraryState.set({ ...emptyLibrary, documents: [testDocument(fields)] });
  const view = mount(<EditorScreen docId="doc-1" />);
  act(() => {
    vi.advanceTimersByTime(20);
  });
  return view;
}

const text = (view: HTMLElement, selector: string) =>
  view.querySelector(selector)?.textContent ?? null;

function tab(view: HTMLElement, name: string): void {
  const button = [...view.querySelectorAll('.panel-tab-button')].find((b) =>
    b.textContent!.startsWith(name),
  );
  click(button!);
}

beforeAll(() => setLanguage('en'));

beforeEach(() => {
  vi.useFakeTimers();
  setOverlays(closedOverlays);
});

afterEach(() => {
  unmountAll();
  pauseTimer();
  vi.useRealTimers();
  libraryState.set(emptyLibrary);
  assessmentJobs.set({});
});

describe('the editor screen', () => {
  it('shows only the busy indicator for a document the library does not hold', () => {
    libraryState.set(emptyLibrary);
    const view = mount(<EditorScreen docId="missing" />);
    expect(view.querySelector('[aria-busy="true"]')).not.toBeNull();
    expect(view.querySelector('.editor-surface')).toBeNull();
  });

  it.each([
    [0, '<p>One two three</p>', '3', 'No word target'],
    [250, '<p>One two three</p>', '3/ 250', '247 words to go'],
    [3, '<p>One two three</p>', '3/ 3', 'Target reached'],
  ])('with a target of %i shows the pill and the goal note', (target, content, pill, note) => {
    const view = show({ target, content });
    expect(text(view, '.words-pill')).toBe(pill);
    expect(text(view, '.goal-note')).toBe(note);
  });

  it('offers the draft menu in its order, with the report only once there is one', () => {
    const labels = (view: HTMLElement) => {
      click(view.querySelector('.menu-anchor > button')!);
      return [...view.querySelectorAll('.menu-item-label')].map((item) => item.textContent);
    };
    const rest = [
      'Save as .writer…',
      'Export…',
      'Duplicate draft',
      'Focus mode',
      'Outline',
      'Side panel',
      'Delete draft',
    ];
    expect(labels(show())).toEqual(rest);
    unmountAll();
    expect(labels(show({ assessments: [testAssessment(band(6))] }))).toEqual([
      'Latest report',
      ...rest,
    ]);
  });

  it('writes the notes after a pause and at once when the field is left', () => {
    const view = show({ notes: '' });
    tab(view, 'Notes');
    const field = view.querySelector<HTMLTextAreaElement>('.notes-field')!;
    const typeNotes = (value: string) =>
      act(() => {
        field.value = value;
        field.dispatchEvent(new Event('input', { bubbles: true }));
      });
    typeNotes('idea');
    act(() => {
      vi.advanceTimersByTime(NOTES_DELAY_MS - 1);
    });
    expect(getDocument('doc-1')!.notes).toBe('');
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(getDocument('doc-1')!.notes).toBe('idea');
    typeNotes('idea two');
    act(() => {
      field.dispatchEvent(new FocusEvent('blur'));
    });
    expect(getDocument('doc-1')!.notes).toBe('idea two');
  });

  it('stores a checklist tick by kind and place without touching the draft', () => {
    const view = show({ exam: 'ielts_academic', task: 'task1', updatedAt: 5 });
    expect(text(view, '.goal-checklist li')).toBe('Paraphrase what the visual shows');
    click(view.querySelectorAll<HTMLInputElement>('.goal-checklist input')[1]);
    expect(getDocument('doc-1')).toMatchObject({ checks: { 'report-1': true }, updatedAt: 5 });
  });

  it('offers Assess in the empty feedback only once the draft has words', () => {
    const button = (words: number) => {
      unmountAll();
      const view = show({ words });
      tab(view, 'Feedback');
      return view.querySelector<HTMLButtonElement>('.feedback-empty .btn')!.disabled;
    };
    expect(button(0)).toBe(true);
    expect(button(1)).toBe(false);
  });

  it('toggles focus mode with Ctrl+Shift+F and leaves it with Escape unless a dialog is open', () => {
    const view = show();
    const focused = () => view.querySelector('.editor-screen')!.classList.contains('is-focus');
    pressKey('F', { ctrlKey: true, shiftKey: true });
    expect([focused(), view.querySelector('.side-panel')]).toEqual([true, null]);
    act(() => setOverlays({ assess: { docId: 'doc-1' } }));
    pressKey('Escape');
    expect(focused()).toBe(true);
    act(() => setOverlays({ assess: null }));
    pressKey('Escape');
    expect(focused()).toBe(false);
  });

  it('in focus mode closes the document menu with one Escape and leaves focus mode with the next', () => {
    const view = show();
    const focused = () => view.querySelector('.editor-screen')!.classList.contains('is-focus');
    pressKey('F', { ctrlKey: true, shiftKey: true });
    click(view.querySelector('.editor-header [aria-haspopup="menu"]')!);
    expect(view.querySelector('.menu')).not.toBeNull();
    pressKey('Escape');
    expect([view.querySelector('.menu'), focused()]).toEqual([null, true]);
    pressKey('Escape');
    expect(focused()).toBe(false);
  });

  it('commits the typed text on the flush event and when the assessment dialog opens', () => {
    const view = show({ content: '<p>One</p>' });
    const paragraph = view.querySelector('.editor-surface p')!;
    const typeInto = (value: string) =>
      act(() => {
        paragraph.textContent = value;
        view.querySelector('.editor-surface')!.dispatchEvent(new Event('input', { bubbles: true }));
      });
    typeInto('One two');
    dispatchFlush();
    expect(getDocument('doc-1')!.content).toBe('<p>One two</p>');
    typeInto('One two three');
    act(() => setOverlays({ assess: { docId: 'doc-1' } }));
    expect(getDocument('doc-1')).toMatchObject({ content: '<p>One two three</p>', words: 3 });
    expect(overlays.get().assess).toEqual({ docId: 'doc-1' });
  });

  it('shows the document’s assessment under way on the Assess button, and opens the dialog', () => {
    const view = show();
    const assess = () => view.querySelector<HTMLButtonElement>('.editor-assess')!;
    expect([assess().textContent, assess().title]).toEqual(['Assess', 'Assess (Ctrl+Enter)']);
    act(() => updateJob('doc-1', { phase: 'queued' }));
    expect([assess().textContent, assess().querySelector('.spinner') !== null]).toEqual([
      'Assessing…',
      true,
    ]);
    act(() => updateJob('doc-1', { phase: 'failed' }));
    expect(assess().textContent).toBe('Assess');
    click(assess());
    expect(overlays.get().assess).toEqual({ docId: 'doc-1' });
  });
});
