import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { setLanguage } from '../i18n/set-language';
import { closedOverlays, overlays } from '../shell/overlays';
import { runToastAction, toasts } from '../ui/toast-store';
import { assessmentJobs, updateJob } from './assessment-jobs';
import { watchFailedJobs } from './failed-job-toast';

let stop: () => void;

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  toasts.set([]);
  assessmentJobs.set({});
  overlays.set(closedOverlays);
  stop = watchFailedJobs();
});

afterEach(() => stop());

const fail = (docId: string) =>
  updateJob(docId, { phase: 'failed', error: { code: 'refused', message: '', status: 200 } });

describe('the failure toast', () => {
  it('tells once that a job out of sight failed, and opens the dialog on request', () => {
    updateJob('d1', { phase: 'running', background: true });
    fail('d1');
    updateJob('d1', { position: null });
    expect(toasts.get().map((toast) => [toast.message, toast.tone])).toEqual([
      [
        'The assessment did not finish. This text could not be assessed. Check that it is your own essay in English and try again.',
        'error',
      ],
    ]);
    runToastAction(toasts.get()[0]);
    expect(overlays.get().assess).toEqual({ docId: 'd1' });
  });

  it('stays quiet while the dialog shows the document', () => {
    overlays.set({ ...closedOverlays, assess: { docId: 'd1' } });
    updateJob('d1', { phase: 'running' });
    fail('d1');
    expect(toasts.get()).toEqual([]);
  });
});
