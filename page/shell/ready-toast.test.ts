import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { setLanguage } from '../i18n/set-language';
import { runToastAction, toasts } from '../ui/toast-store';
import { assessmentHooks, lastFinishedAssessment } from './assessment-hooks';
import { closedOverlays, overlays } from './overlays';
import { READY_TOAST_MS, watchFinishedAssessments } from './ready-toast';
import { navigate, route } from './route';

let stop: () => void;

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  toasts.set([]);
  overlays.set(closedOverlays);
  navigate({ screen: 'home' });
  lastFinishedAssessment.set(null);
  stop = watchFinishedAssessments();
});

afterEach(() => stop());

function finish(docId: string, assessmentId = 'a1') {
  lastFinishedAssessment.set({ docId, assessmentId, at: Date.now() });
}

describe('the ready toast', () => {
  it('announces a finished assessment for 9 seconds with an action that opens the report', () => {
    const clear = vi.spyOn(assessmentHooks, 'clearFinishedJob');
    finish('d1', 'a9');
    const [toast] = toasts.get();
    expect(toast).toMatchObject({ message: 'Your assessment is ready', ms: READY_TOAST_MS });
    expect(toast.action?.label).toBe('Open');
    runToastAction(toast);
    expect(clear).toHaveBeenCalledExactlyOnceWith('d1');
    expect(route.get()).toEqual({ screen: 'report', docId: 'd1', assessmentId: 'a9' });
    expect(toasts.get()).toEqual([]);
  });

  it.each([
    ['the dialog is open on another document', 'd2', false, 1],
    ['the dialog is open on it with the job in front', 'd1', false, 0],
    ['the dialog is open on it but the job went to the background', 'd1', true, 1],
  ])('when %s shows %i toast(s)', (_case, dialogDoc, background, count) => {
    vi.spyOn(assessmentHooks, 'isJobInBackground').mockReturnValue(background);
    overlays.set({ ...closedOverlays, assess: { docId: dialogDoc } });
    finish('d1');
    expect(toasts.get()).toHaveLength(count);
  });

  it('stays quiet when the screen on view follows the result itself', () => {
    vi.spyOn(assessmentHooks, 'isFollowedOnScreen').mockImplementation((docId) => docId === 'd1');
    finish('d1');
    finish('d2');
    expect(toasts.get()).toHaveLength(1);
  });
});
