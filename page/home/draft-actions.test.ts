import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { libraryState } from '../documents/library-stores';
import { testDocument } from '../documents/test-documents';
import { setLanguage } from '../i18n/set-language';
import { runToastAction, toasts } from '../ui/toast-store';
import { deleteDraft } from './draft-actions';

const DOCS = ['a', 'b', 'c'].map((id) => testDocument({ id, title: `Draft ${id}` }));

// The drafts list as the screen draws it from the library: a heading and one row per draft.
function drawList() {
  const rows = libraryState
    .get()
    .documents.map(
      (doc) =>
        `<li class="draft-row" data-doc-id="${doc.id}"><button class="draft-open">${doc.title}</button></li>`,
    )
    .join('');
  document.body.innerHTML = `<h1 tabindex="-1" data-screen-start>Drafts</h1><ul>${rows}</ul>`;
}

const focusedRow = () => document.activeElement?.closest<HTMLElement>('.draft-row')?.dataset.docId;

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  vi.useFakeTimers();
  toasts.set([]);
  libraryState.set({ documents: DOCS, activity: {} });
  drawList();
});

afterEach(() => {
  vi.useRealTimers();
  document.body.replaceChildren();
});

describe('the focus when a draft is deleted', () => {
  it.each([
    ['the next row', 'b', 'c'],
    ['the row before, for the last one', 'c', 'b'],
  ])('moves to %s', (_case, deleted, expected) => {
    document.querySelector<HTMLElement>(`[data-doc-id="${deleted}"] .draft-open`)!.focus();
    deleteDraft(DOCS.find((doc) => doc.id === deleted)!);
    drawList();
    vi.advanceTimersByTime(10);
    expect(focusedRow()).toBe(expected);
  });

  it('moves to the heading when no row is left', () => {
    libraryState.set({ documents: [DOCS[0]], activity: {} });
    drawList();
    deleteDraft(DOCS[0]);
    drawList();
    vi.advanceTimersByTime(10);
    expect(document.activeElement?.tagName).toBe('H1');
  });

  it('returns to the draft put back by the toast’s undo', () => {
    deleteDraft(DOCS[1]);
    drawList();
    vi.advanceTimersByTime(10);
    runToastAction(toasts.get()[0]);
    drawList();
    vi.advanceTimersByTime(10);
    expect(focusedRow()).toBe('b');
  });
});
