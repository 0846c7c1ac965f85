import { act } from 'preact/test-utils';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { libraryState } from '../documents/library-stores';
import { testDocument } from '../documents/test-documents';
import { setLanguage } from '../i18n/set-language';
import { updatePrefs } from '../settings/prefs-store';
import { closedOverlays, overlays } from '../shell/overlays';
import { route } from '../shell/route';
import { click, mount, pressKey, unmountAll } from '../ui/test-support';
import { assessmentJobs, jobOf, updateJob } from './assessment-jobs';
import AssessDialog from './assess.overlay';

const startAssessment = vi.hoisted(() => vi.fn());
vi.mock('./assessment-job-operations', async (importOriginal) => ({
  ...(await importOriginal<typeof import('./assessment-job-operations')>()),
  startAssessment,
}));

beforeAll(async () => {
  await setLanguage('en');
});

const words = (n: number) => `<p>${Array.from({ length: n }, (_, i) => `w${i}`).join(' ')}</p>`;

function openWith(content: string, fields = {}) {
  libraryState.set({ documents: [testDocument({ id: 'd1', content, ...fields })], activity: {} });
  overlays.set({ ...closedOverlays, assess: { docId: 'd1' } });
  mount(<AssessDialog value={{ docId: 'd1' }} />);
}

const dialog = () => document.querySelector<HTMLElement>('[role="dialog"]');
const text = (selector: string) => dialog()?.querySelector(selector)?.textContent ?? null;
const startButton = () => dialog()!.querySelector<HTMLButtonElement>('.assess-start')!;

beforeEach(() => {
  startAssessment.mockReset();
  assessmentJobs.set({});
  route.set({ screen: 'editor', docId: 'd1' });
  updatePrefs({ defaultMode: 'full', feedbackLanguage: 'auto', centreAddress: 'centre.example' });
});

afterEach(unmountAll);

describe('the selection view', () => {
  it.each([
    [
      40,
      true,
      '40 words — this format asks for 250+; a short text loses marks',
      'Write at least 75 words before assessing.',
    ],
    [80, false, '80 words — this format asks for 250+; a short text loses marks', null],
    [250, false, '250 words — enough for this format', null],
  ])(
    'with %i words for IELTS Task 2 the start is disabled: %s',
    (count, disabled, line, blocked) => {
      openWith(words(count));
      expect(startButton().disabled).toBe(disabled);
      expect(text('.assess-words')).toBe(line);
      expect(text('.assess-blocked')).toBe(blocked);
    },
  );

  it.each([
    [29, true],
    [30, false],
  ])('free writing of %i words: disabled %s, with the plain count', (count, disabled) => {
    openWith(words(count), { exam: 'free', task: 'free' });
    expect(startButton().disabled).toBe(disabled);
    expect(text('.assess-words')).toBe(`${count} words`);
  });

  it('sends the chosen mode, format and language with the draft’s text', () => {
    openWith(words(100), { timeSpent: 600 });
    click(dialog()!.querySelector('.assess-mode-quick')!);
    const exam = dialog()!.querySelector<HTMLSelectElement>('.assess-exam')!;
    act(() => {
      exam.value = 'cefr';
      exam.dispatchEvent(new Event('change', { bubbles: true }));
    });
    expect(dialog()!.querySelector<HTMLSelectElement>('.assess-task')!.value).toBe(
      'informal_letter',
    );
    click(
      [...dialog()!.querySelectorAll('.segmented-option')].find(
        (b) => b.textContent === 'Русский',
      )!,
    );
    click(startButton());
    expect(startAssessment).toHaveBeenCalledExactlyOnceWith('d1', {
      text: Array.from({ length: 100 }, (_, i) => `w${i}`).join(' '),
      mode: 'quick',
      exam: 'cefr',
      task: 'informal_letter',
      feedbackLanguage: 'ru',
      minutesUsed: 10,
    });
  });

  it('shows a failure with its message and offers to try again', () => {
    updateJob('d1', {
      phase: 'failed',
      error: { code: 'assessment_failed', message: '', status: 200 },
    });
    openWith(words(100));
    expect(text('.assess-failure')).toBe(
      'The assessment did not finish. The assessment didn’t finish. Your draft is safe — try again in a minute.',
    );
    expect(startButton().textContent).toBe('Try again');
    expect(dialog()!.querySelector('.assess-open-settings')).toBeNull();
  });

  it('without a centre says where to set one and goes there', () => {
    updateJob('d1', { phase: 'failed', error: { code: 'no_centre', message: '', status: 0 } });
    openWith(words(100));
    expect(text('.assess-failure')).toContain('Add your centre’s address in Settings');
    click(dialog()!.querySelector('.assess-open-settings')!);
    expect(route.get()).toEqual({ screen: 'settings' });
    expect(overlays.get().assess).toBeNull();
    expect(jobOf('d1')).toBeUndefined();
  });

  it('just closes on Escape', () => {
    openWith(words(100));
    pressKey('Escape');
    expect(overlays.get().assess).toBeNull();
    expect(assessmentJobs.get()).toEqual({});
  });
});

describe('the progress view', () => {
  beforeEach(() => {
    vi.useFakeTimers({ now: 100_000 });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it('shows the stage and the status line as the job moves on', () => {
    updateJob('d1', { phase: 'waiting', startedAt: 100_000 });
    openWith(words(100));
    expect(dialog()!.getAttribute('aria-label')).toBe('Reading your essay');
    expect(text('.assess-status')).toBe('Waiting for the connection…');
    act(() => updateJob('d1', { phase: 'queued', position: 2 }));
    expect(text('.assess-status')).toBe('Position 2 in the queue');
    act(() => updateJob('d1', { phase: 'running', position: null }));
    act(() => {
      vi.advanceTimersByTime(22_000);
    });
    expect(text('.assess-stage.current')).toBe('Grammar');
    expect(dialog()!.querySelectorAll('.assess-stage.done')).toHaveLength(4);
    expect(text('.assess-status')).toBe('Checking sentence forms and accuracy');
  });

  it('goes to the background when closed, and keeps the job', () => {
    updateJob('d1', { phase: 'running', startedAt: 100_000 });
    openWith(words(100));
    click(dialog()!.querySelector('.assess-keep-writing')!);
    expect(overlays.get().assess).toBeNull();
    expect(jobOf('d1')).toMatchObject({ phase: 'running', background: true });
  });

  it.each([
    ['a job finished in front of the writer opens its report', false, 100_000, true],
    ['a job in the background does not', true, 100_000, false],
    [
      'a job started over an hour before the dialog opened does not',
      false,
      100_000 - 3_600_001,
      false,
    ],
  ])('%s', (_name, background, startedAt, opens) => {
    updateJob('d1', { phase: 'running', startedAt, background });
    openWith(words(100));
    act(() => updateJob('d1', { phase: 'done', assessmentId: 'a7' }));
    if (opens) {
      expect(route.get()).toEqual({ screen: 'report', docId: 'd1', assessmentId: 'a7' });
      expect(overlays.get().assess).toBeNull();
      expect(jobOf('d1')).toBeUndefined();
    } else {
      expect(route.get()).toEqual({ screen: 'editor', docId: 'd1' });
      expect(jobOf('d1')!.phase).toBe('done');
    }
  });
});
