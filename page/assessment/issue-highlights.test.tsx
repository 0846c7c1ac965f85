import { useRef } from 'preact/hooks';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AssessmentIssue, IssueType } from './assessment-result';
import type { StoredAssessment } from '../documents/document-record';
import { libraryState } from '../documents/library-stores';
import { emptyLibrary } from '../documents/library-text';
import { testDocument } from '../documents/test-documents';
import { editorCounts, emptyCounts } from '../editor/editor-counts';
import { band, testAssessment } from '../home/test-assessments';
import { mount, unmountAll } from '../ui/test-support';
import { applyIssueInEditor } from './apply-issue-in-editor';
import { HIGHLIGHT_REFRESH_MS, openIssueRanges, useIssueHighlights } from './issue-highlights';

function issue(quote: string, type: IssueType, suggestion = ''): AssessmentIssue {
  return { quote, type, severity: 'minor', suggestion, explanation: '' };
}

function assessed(text: string, issues: AssessmentIssue[], applied?: number[]): StoredAssessment {
  const base = testAssessment(band(6));
  return { ...base, text, applied, result: { ...base.result, issues } };
}

function surface(markup: string): HTMLElement {
  const element = document.createElement('div');
  element.innerHTML = markup;
  document.body.append(element);
  return element;
}

const text = 'I has a dog. Their is a cat.';
const issues = [
  issue('I has', 'grammar', 'I have'),
  issue('Their is', 'grammar', 'There is'),
  issue('dog', 'vocabulary'),
  issue('vanished words', 'style'),
];

describe('openIssueRanges', () => {
  it('groups the open issues by type in issue order, leaving out applied and missing ones', () => {
    const element = surface('<p>I has a dog. Their is a cat.</p>');
    const ranges = openIssueRanges(element, assessed(text, issues, [1]));
    expect([...ranges.keys()]).toEqual(['grammar', 'vocabulary']);
    expect(ranges.get('grammar')!.map(String)).toEqual(['I has']);
    expect(ranges.get('vocabulary')!.map(String)).toEqual(['dog']);
  });
});

describe('applyIssueInEditor', () => {
  it('puts the suggestion in place of the passage', () => {
    const element = surface('<p>I has a dog.</p><p>Their is a cat.</p>');
    element.contentEditable = 'true';
    expect(applyIssueInEditor(element, issues[1], text)).toBe(true);
    expect(element.textContent).toBe('I has a dog.There is a cat.');
  });

  it.each([
    ['the passage is gone', issue('I has', 'grammar', 'I have'), '<p>I have a dog.</p>'],
    ['there is no suggestion', issue('dog', 'vocabulary'), '<p>I has a dog.</p>'],
    [
      'the passage is left only inside longer words',
      issue('a', 'grammar', 'an'),
      '<p>One place.</p>',
    ],
  ])('changes nothing when %s', (_case, wanted, markup) => {
    const element = surface(markup);
    expect(applyIssueInEditor(element, wanted, text)).toBe(false);
    expect(element.innerHTML).toBe(markup);
  });
});

describe('useIssueHighlights', () => {
  let registry: Map<string, { ranges: Range[] }>;

  beforeEach(() => {
    vi.useFakeTimers();
    registry = new Map();
    vi.stubGlobal('CSS', { highlights: registry });
    vi.stubGlobal(
      'Highlight',
      class {
        ranges: Range[];
        constructor(...ranges: Range[]) {
          this.ranges = ranges;
        }
      },
    );
    libraryState.set({
      ...emptyLibrary,
      documents: [testDocument({ assessments: [assessed(text, issues)] })],
    });
  });

  afterEach(() => {
    unmountAll();
    vi.useRealTimers();
    editorCounts.set(emptyCounts);
    libraryState.set(emptyLibrary);
  });

  function Editor({ enabled }: { enabled: boolean }) {
    const ref = useRef<HTMLDivElement>(null);
    useIssueHighlights(ref, 'doc-1', enabled);
    return <div ref={ref} dangerouslySetInnerHTML={{ __html: '<p>I has a dog.</p>' }} />;
  }

  const marked = () => [...registry.entries()].map(([name, h]) => [name, h.ranges.map(String)]);

  it('marks at once, follows edits after the pause, and clears on unmount', () => {
    const view = mount(<Editor enabled />);
    expect(marked()).toEqual([
      ['ih-grammar', ['I has']],
      ['ih-vocabulary', ['dog']],
    ]);
    const first = registry.get('ih-grammar');
    view.querySelector('p')!.textContent = 'A big dog. I has one.';
    editorCounts.set({ ...emptyCounts });
    vi.advanceTimersByTime(HIGHLIGHT_REFRESH_MS - 10);
    // Every change restarts the pause, so a burst of typing costs one refresh.
    editorCounts.set({ ...emptyCounts });
    vi.advanceTimersByTime(HIGHLIGHT_REFRESH_MS - 10);
    expect(registry.get('ih-grammar')).toBe(first);
    vi.advanceTimersByTime(20);
    const moved = registry.get('ih-grammar')!.ranges[0];
    expect([String(moved), moved.startOffset]).toEqual(['I has', 11]);
    unmountAll();
    expect(marked()).toEqual([]);
  });

  it('marks nothing while disabled', () => {
    mount(<Editor enabled={false} />);
    expect(marked()).toEqual([]);
  });
});
