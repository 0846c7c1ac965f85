import { act } from 'preact/test-utils';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { getDocument } from '../documents/library-operations';
import { libraryState } from '../documents/library-stores';
import type { LibraryDocument, StoredAssessment } from '../documents/document-record';
import { testDocument } from '../documents/test-documents';
import { barFixture } from '../documents/visual/visual-fixtures';
import { band, cefrLevel, testAssessment } from '../home/test-assessments';
import { setLanguage } from '../i18n/set-language';
import { closedOverlays, overlays } from '../shell/overlays';
import { navigate, route } from '../shell/route';
import { click, mount, pressKey, remount, unmountAll } from '../ui/test-support';
import { toasts } from '../ui/toast-store';
import type { AssessmentIssue, OverallScore } from './assessment-result';
import { exportReport } from './export-report';
import ReportScreen from './report.screen';

vi.mock('./export-report', () => ({ exportReport: vi.fn() }));

const TEXT = 'She go to school every day.\n\nThe informations are useful. She go home.';

const ISSUES: AssessmentIssue[] = [
  {
    quote: 'She go',
    type: 'grammar',
    severity: 'major',
    suggestion: 'She goes',
    explanation: 'Third person singular.',
  },
  {
    quote: 'informations',
    type: 'vocabulary',
    severity: 'minor',
    suggestion: 'information',
    explanation: '',
  },
  { quote: 'She go', type: 'grammar', severity: 'minor', suggestion: 'She goes', explanation: '' },
];

function assessment(id: string, overall: OverallScore, createdAt: string): StoredAssessment {
  const base = testAssessment(overall, createdAt);
  return {
    ...base,
    id,
    text: TEXT,
    wordCount: 13,
    result: {
      ...base.result,
      issues: ISSUES,
      criteria: [
        {
          key: 'task_response',
          name: 'Task response',
          score: 6.5,
          max: 9,
          summary: 'Clear position.',
          strengths: ['A clear opinion'],
          improvements: [],
        },
      ],
      rewrites: [{ original: 'She go home.', improved: 'She goes home.', why: 'Agreement.' }],
      next_steps: ['Check verb endings.'],
      band_up: { target: 7, focus: 'Verb agreement' },
    },
  };
}

const NEWER = assessment('a2', band(6.5), '2025-03-08T09:00:00.000Z');
const OLDER = assessment('a1', cefrLevel('B2', 68), '2025-03-01T09:00:00.000Z');

function draft(fields: Partial<LibraryDocument> = {}): LibraryDocument {
  return testDocument({
    id: 'd1',
    title: 'My essay',
    content: '<p>She go to school every day.</p><p>The informations are useful. She go home.</p>',
    assessments: [NEWER, OLDER],
    ...fields,
  });
}

function showReport(docId: string, assessmentId: string): HTMLElement {
  return mount(<ReportScreen docId={docId} assessmentId={assessmentId} />);
}

const all = (root: HTMLElement, selector: string) => [
  ...root.querySelectorAll<HTMLElement>(selector),
];
const one = (root: HTMLElement, selector: string) => root.querySelector<HTMLElement>(selector)!;

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  vi.useFakeTimers();
  libraryState.set({ documents: [draft()], activity: {} });
  toasts.set([]);
  overlays.set(closedOverlays);
  navigate({ screen: 'report', docId: 'd1', assessmentId: 'a2' });
});

afterEach(() => {
  unmountAll();
  vi.useRealTimers();
});

describe('the report screen', () => {
  it.each([
    ['a document that is gone', 'nope', 'a2'],
    ['an assessment that is gone', 'd1', 'nope'],
  ])('shows “Report not found” for %s, with a way home', (_, docId, assessmentId) => {
    const root = showReport(docId, assessmentId);
    expect(one(root, '.report-not-found h1').textContent).toBe('Report not found');
    click(one(root, '.report-not-found button'));
    expect(route.get()).toEqual({ screen: 'home' });
  });

  it('lights four segments and shows 68 / 100 under B2', () => {
    const root = showReport('d1', 'a1');
    act(() => {
      vi.advanceTimersByTime(100);
    });
    const lit = all(root, '[data-lit="true"]').map((segment) => segment.dataset.level);
    expect(lit).toEqual(['A1', 'A2', 'B1', 'B2']);
    expect(all(root, '.dial-segment.on')).toHaveLength(4);
    expect(one(root, '.dial-centre').textContent).toBe('B268 / 100');
    expect(one(root, '.report-headline').textContent).toBe('Upper intermediate');
  });

  it('turns the knob of band 6.5 to 420 degrees and counts up to 6.5', () => {
    const root = showReport('d1', 'a2');
    expect(one(root, '.dial-knob').dataset.angle).toBe('420');
    act(() => {
      vi.advanceTimersByTime(100);
    });
    expect(one(root, '.dial-knob').style.transform).toBe('rotate(195deg)');
    expect(one(root, '.dial-figure').dataset.target).toBe('6.5');
    expect(one(root, '.report-hero .eyebrow').textContent).toBe('Full assessment · Overall band');
    expect(one(root, '.dial-caption').textContent).toBe('out of 9');
  });

  it('fills the criterion cells once shown', () => {
    const root = showReport('d1', 'a2');
    const fills = () => all(root, '.band-cell-fill').map((cell) => cell.style.transform);
    expect(fills()).toEqual(Array(9).fill('scaleX(0)'));
    act(() => {
      vi.advanceTimersByTime(250);
    });
    expect(fills()).toEqual([
      ...Array(6).fill('scaleX(1)'),
      'scaleX(0.5)',
      'scaleX(0)',
      'scaleX(0)',
    ]);
    expect(one(root, '.criterion-head').textContent).toBe('Task response6.5 / 9');
  });

  it('marks both places of a repeated quote and shows a selected issue in detail', () => {
    const root = showReport('d1', 'a2');
    const marks = all(root, '.essay-text .mark');
    expect(marks.map((mark) => [mark.textContent, mark.dataset.issue])).toEqual([
      ['She go', '0'],
      ['informations', '1'],
      ['She go', '2'],
    ]);
    click(marks[1]);
    expect(marks[1].classList.contains('is-selected')).toBe(true);
    const detail = one(root, '.issue-detail');
    expect(detail.querySelector('.issue-suggestion')?.textContent).toBe('information');
    expect(detail.querySelector('.issue-tag.major')).toBeNull();
    click(one(root, '.issue-back'));
    expect(root.querySelector('.issue-detail')).toBeNull();
    expect(all(root, '.issue-row')).toHaveLength(3);
  });

  it('selects a mark from the keyboard and calls a major issue important', () => {
    const root = showReport('d1', 'a2');
    one(root, '.essay-text .mark').focus();
    pressKey('Enter');
    expect(one(root, '.issue-detail .issue-tag.major').textContent).toBe('Important');
    expect(one(root, '.issue-back').textContent).toBe('3 corrections');
  });

  it('hides and shows a kind of correction from the legend', () => {
    const root = showReport('d1', 'a2');
    const grammar = one(root, '.legend-chip[data-type="grammar"]');
    expect(grammar.textContent).toBe('Grammar2');
    click(grammar);
    expect(grammar.getAttribute('aria-pressed')).toBe('false');
    const hidden = all(root, '.mark.is-hidden').map((mark) => mark.dataset.issue);
    expect(hidden).toEqual(['0', '2']);
    click(grammar);
    expect(root.querySelector('.mark.is-hidden')).toBeNull();
  });

  it('applies a correction to the stored draft and then shows it applied', () => {
    const root = showReport('d1', 'a2');
    click(all(root, '.essay-text .mark')[2]);
    click(one(root, '.issue-apply'));
    expect(getDocument('d1')?.content).toBe(
      '<p>She go to school every day.</p><p>The informations are useful. She goes home.</p>',
    );
    expect(getDocument('d1')?.assessments[0].applied).toEqual([2]);
    // The button stays, marked as done, so a keyboard user's focus stays on it.
    const button = one(root, '.issue-apply');
    expect([button.textContent, button.getAttribute('aria-disabled')]).toEqual([
      'Applied to your draft',
      'true',
    ]);
    expect(all(root, '.mark.is-applied').map((mark) => mark.dataset.issue)).toEqual(['2']);
  });

  it('tells the writer when the passage is no longer in the draft', () => {
    libraryState.set({ documents: [draft({ content: '<p>Rewritten.</p>' })], activity: {} });
    const root = showReport('d1', 'a2');
    click(all(root, '.essay-text .mark')[1]);
    click(one(root, '.issue-apply'));
    expect(getDocument('d1')?.content).toBe('<p>Rewritten.</p>');
    expect(toasts.get().map((toast) => toast.message)).toEqual([
      'This passage is no longer in your draft.',
    ]);
    expect(one(root, '.issue-apply').getAttribute('aria-disabled')).toBe('false');
  });

  it('shows the word difference of a rewrite', () => {
    const root = showReport('d1', 'a2');
    expect(all(root, '.diff-del').map((part) => part.textContent)).toEqual(['go']);
    expect(all(root, '.diff-ins').map((part) => part.textContent)).toEqual(['goes']);
  });

  it('lists the history newest first and opens another report with nothing selected', () => {
    const root = showReport('d1', 'a2');
    click(all(root, '.essay-text .mark')[0]);
    const rows = all(root, '.history-row');
    expect(rows.map((row) => row.dataset.assessment)).toEqual(['a2', 'a1']);
    expect(rows[0].textContent).toContain('This report');
    const points = all(root, '.history-point');
    expect(points.map((point) => point.dataset.assessment)).toEqual(['a1', 'a2']);
    // Each point is a button of its own, named by its score, so the keyboard reaches it and a
    // screen reader says what it holds.
    expect(points.map((point) => point.tagName)).toEqual(['BUTTON', 'BUTTON']);
    expect(points[1].getAttribute('aria-label')).toMatch(/^6\.5, /);
    expect(points[1].getAttribute('aria-current')).toBe('page');
    click(rows[1]);
    expect(route.get()).toEqual({ screen: 'report', docId: 'd1', assessmentId: 'a1' });
    remount(root, <ReportScreen docId="d1" assessmentId="a1" />);
    expect(root.querySelector('.issue-detail')).toBeNull();
    expect(one(root, '.dial-figure').textContent).toBe('B2');
  });

  it('says how to see progress when there is only one assessment', () => {
    libraryState.set({ documents: [draft({ assessments: [NEWER] })], activity: {} });
    const root = showReport('d1', 'a2');
    expect(root.querySelector('.history-chart')).toBeNull();
    expect(one(root, '[data-section="history"] .report-section-hint').textContent).toBe(
      'Assess again after revising to see your progress here.',
    );
  });

  it('shows the question above the essay with its chart and the chart’s text version', () => {
    const prompt = 'The bar chart below shows visitors to a museum.';
    libraryState.set({ documents: [draft({ prompt, visual: barFixture })], activity: {} });
    const root = showReport('d1', 'a2');
    const question = one(root, '[data-section="essay"] .report-question');
    expect(one(question, '.report-question-text').textContent).toBe(prompt);
    expect(one(question, 'svg.visual-figure').getAttribute('aria-label')).toBe(
      'Bar chart: Visitors to a museum',
    );
    click(one(question, '.visual-text-toggle'));
    expect(all(question, '.visual-text th[scope="row"]').map((th) => th.textContent)).toEqual([
      '2020',
      '2021',
      '2022',
    ]);
  });

  it('marks the question, the essay, the corrections and the rewrites as English in the Uzbek interface', async () => {
    await setLanguage('uz');
    try {
      const prompt = 'The bar chart below shows visitors to a museum.';
      libraryState.set({ documents: [draft({ prompt })], activity: {} });
      const root = showReport('d1', 'a2');
      const english = [
        '.report-question-text',
        '.essay-text',
        '.issue-row-text',
        '.rewrite-text',
      ].flatMap((selector) => all(root, selector));
      expect(english.length).toBeGreaterThanOrEqual(4);
      for (const element of english) {
        expect(element.closest('[lang]')?.getAttribute('lang'), element.className).toBe('en');
      }
      expect(one(root, '.report-headline').closest('[lang]')?.getAttribute('lang')).toBe('uz');
    } finally {
      await setLanguage('en');
    }
  });

  it('leaves the question out for a draft written without one', () => {
    libraryState.set({ documents: [draft({ prompt: ' ' })], activity: {} });
    expect(showReport('d1', 'a2').querySelector('.report-question')).toBeNull();
  });

  it('disables the PDF button while the report is being exported', async () => {
    let finish: (written: boolean) => void = () => undefined;
    vi.mocked(exportReport).mockImplementation(() => new Promise((resolve) => (finish = resolve)));
    const root = showReport('d1', 'a2');
    const button = all(root, '.report-top-bar .btn')[0] as HTMLButtonElement;
    click(button);
    expect(exportReport).toHaveBeenCalledWith('d1', 'a2');
    expect([button.disabled, button.querySelector('.spinner') !== null]).toEqual([true, true]);
    finish(true);
    await vi.waitFor(() => expect(button.disabled).toBe(false));
  });

  it('exports the older assessment when that is the report on screen', () => {
    vi.mocked(exportReport).mockResolvedValue(true);
    const root = showReport('d1', 'a1');
    click(all(root, '.report-top-bar .btn')[0]);
    expect(exportReport).toHaveBeenCalledWith('d1', 'a1');
  });

  it('sends the writer to the editor with the assessment dialog to assess again', () => {
    const root = showReport('d1', 'a2');
    click(all(root, '.report-top-bar .btn')[1]);
    expect(route.get()).toEqual({ screen: 'editor', docId: 'd1' });
    expect(overlays.get().assess).toEqual({ docId: 'd1' });
  });
});
