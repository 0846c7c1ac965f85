import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AssessmentIssue } from '../assessment/assessment-result';
import { getDocument } from '../documents/library-operations';
import { libraryState } from '../documents/library-stores';
import { emptyLibrary } from '../documents/library-text';
import { testDocument } from '../documents/test-documents';
import { band, testAssessment } from '../home/test-assessments';
import { setLanguage } from '../i18n/set-language';
import { route } from '../shell/route';
import { toasts } from '../ui/toast-store';
import { editorActions } from './editor-actions';
import { EditorSession } from './editor-session';
import { pauseTimer } from './timer';

const issue = (quote: string, suggestion: string): AssessmentIssue => ({
  quote,
  type: 'grammar',
  severity: 'major',
  suggestion,
  explanation: '',
});

let surface: HTMLElement;
let session: EditorSession;

function open(content: string) {
  const base = testAssessment(band(6));
  const assessment = {
    ...base,
    text: 'I has a dog.',
    result: { ...base.result, issues: [issue('I has', 'I have'), issue('a cat', 'two cats')] },
  };
  libraryState.set({
    ...emptyLibrary,
    documents: [testDocument({ content, updatedAt: 7, assessments: [assessment] })],
  });
  session = new EditorSession('doc-1');
  session.open(surface);
  return editorActions(session, () => surface);
}

const shown = () => toasts.get().map((toast) => [toast.tone, toast.message]);

beforeAll(() => setLanguage('en'));

beforeEach(() => {
  vi.useFakeTimers();
  surface = document.createElement('div');
  document.body.append(surface);
  toasts.set([]);
});

afterEach(() => {
  session.leave();
  pauseTimer();
  surface.remove();
  vi.useRealTimers();
  libraryState.set(emptyLibrary);
});

describe('corrections from the feedback panel', () => {
  it('applies a suggestion in the text and records it without touching the draft', () => {
    const actions = open('<p>I has a dog.</p>');
    actions.applyIssue(0);
    expect(surface.innerHTML).toBe('<p>I have a dog.</p>');
    expect(getDocument('doc-1')!.assessments[0].applied).toEqual([0]);
    expect(getDocument('doc-1')!.updatedAt).toBe(7);
    expect(shown()).toEqual([['info', 'Correction applied']]);
    session.flush();
    expect(getDocument('doc-1')!.content).toBe('<p>I have a dog.</p>');
  });

  it.each([
    ['applying', (actions: ReturnType<typeof open>) => actions.applyIssue(1)],
    ['showing', (actions: ReturnType<typeof open>) => actions.showIssue(issue('a cat', ''), '')],
  ])('says the passage is gone when %s one no longer in the draft', (_case, act) => {
    const actions = open('<p>I has a dog.</p>');
    act(actions);
    expect(surface.innerHTML).toBe('<p>I has a dog.</p>');
    expect(getDocument('doc-1')!.assessments[0].applied).toBeUndefined();
    expect(shown()).toEqual([['error', 'This passage is no longer in your draft.']]);
  });
});

describe('leaving actions', () => {
  it('duplicates with the typed text and opens the copy', () => {
    const actions = open('<p>One</p>');
    surface.querySelector('p')!.textContent = 'One more';
    session.edit('insertText');
    actions.duplicate();
    const [copy, original] = libraryState.get().documents;
    expect([copy.title, copy.content, original.content]).toEqual([
      'Essay (duplicate)',
      '<p>One more</p>',
      '<p>One more</p>',
    ]);
    expect(route.get()).toEqual({ screen: 'editor', docId: copy.id });
  });

  it('deletes after leaving and offers the draft back with Undo', () => {
    const actions = open('<p>One</p>');
    actions.remove();
    expect(route.get()).toEqual({ screen: 'drafts' });
    expect(getDocument('doc-1')).toBeUndefined();
    expect(shown()).toEqual([['info', '“Essay” deleted']]);
    toasts.get()[0].action!.run();
    expect(getDocument('doc-1')).toBeDefined();
  });
});
