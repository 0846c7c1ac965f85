import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { CentreAnswer, CentreMethod } from '../foundation/bridge-types';
import type { LibraryDocument } from '../documents/document-record';
import { deleteDocument, getDocument } from '../documents/library-operations';
import { libraryState } from '../documents/library-stores';
import { testDocument } from '../documents/test-documents';
import { testAssessment, band } from '../home/test-assessments';
import { updatePrefs } from '../settings/prefs-store';
import { lastFinishedAssessment } from '../shell/assessment-hooks';
import {
  clearFinishedJob,
  resumeAssessments,
  sendJobToBackground,
  startAssessment,
} from './assessment-job-operations';
import { assessmentJobs, jobOf } from './assessment-jobs';
import { runAssessmentJob } from './run-assessment-job';

/**
 * A scripted centre behind the host bridge: each operation answers from its own list, one entry
 * per call, repeating the last entry once the list is used up. A text entry makes the call fail
 * the way the relay fails.
 */
type Reply = CentreAnswer | string | Promise<CentreAnswer>;
const service = vi.hoisted(() => ({
  submit: [] as Reply[],
  status: [] as Reply[],
  calls: [] as { method: string; url: string; options: unknown; at: number }[],
}));

function reply(list: Reply[]): Promise<CentreAnswer> {
  const next = list.length > 1 ? list.shift()! : list[0];
  return typeof next === 'string' ? Promise.reject(next) : Promise.resolve(next);
}

vi.mock('../foundation/host-bridge', async (importOriginal) => {
  const original = await importOriginal<typeof import('../foundation/host-bridge')>();
  return {
    ...original,
    hostBridge: {
      ...original.hostBridge,
      centre: (method: CentreMethod, url: string, options: unknown) => {
        service.calls.push({ method, url, options, at: Date.now() });
        return reply(method === 'POST' ? service.submit : service.status);
      },
    },
  };
});

const BASE = 'https://centre.example/api/v1/public/apps/writer/assessments/';
const accepted = (status = 'queued', position?: number): CentreAnswer => ({
  status: 202,
  body: { success: true, data: { id: 'a1', status, ...(position !== undefined && { position }) } },
});
const queued: CentreAnswer = { status: 200, body: { data: { status: 'queued', position: 3 } } };
const done = (result: unknown, id = 'a1'): CentreAnswer => ({
  status: 200,
  body: { success: true, data: { status: 'done', id, result } },
});
const busy: CentreAnswer = { status: 503, body: { detail: 'busy' } };
const rawResult = { overall: { band: 6.5 }, mode: 'full', created_at: '2026-01-02T03:04:05.000Z' };

const choice = {
  text: 'One two three.',
  mode: 'full' as const,
  exam: 'ielts_academic',
  task: 'task2',
  feedbackLanguage: 'en',
  minutesUsed: 12,
};

function library(...documents: LibraryDocument[]) {
  libraryState.set({ documents, activity: {} });
}

const submits = () => service.calls.filter((call) => call.method === 'POST').length;
const statuses = () => service.calls.filter((call) => call.method === 'GET').length;

beforeEach(() => {
  vi.useFakeTimers({ now: Date.UTC(2026, 0, 1) });
  service.submit = [accepted()];
  service.status = [queued];
  service.calls = [];
  assessmentJobs.set({});
  lastFinishedAssessment.set(null);
  updatePrefs({ centreAddress: 'centre.example' });
  library(testDocument({ id: 'd1' }));
});

afterEach(async () => {
  // Every loop ends once its document is gone.
  library();
  await vi.runOnlyPendingTimersAsync();
  vi.useRealTimers();
});

describe('starting an assessment', () => {
  it('stores the request without touching the document and submits it with its reference', async () => {
    startAssessment('d1', choice);
    const { pending, updatedAt } = getDocument('d1')!;
    expect(updatedAt).toBe(2_000);
    expect(pending).toMatchObject({ mode: 'full', wordCount: 3, minutesUsed: 12, timeLimit: 40 });
    await vi.advanceTimersByTimeAsync(0);
    const [submit] = service.calls;
    expect(submit.url).toBe(BASE);
    expect(submit.options).toEqual({
      body: {
        client_ref: pending!.clientRef,
        mode: 'full',
        exam: 'ielts_academic',
        task: 'task2',
        prompt: 'Some people think…',
        text: 'One two three.',
        word_count: 3,
        minutes_used: 12,
        time_limit_minutes: 40,
        feedback_language: 'en',
      },
      idempotency: pending!.clientRef,
    });
    expect(Object.keys((submit.options as { body: object }).body)).toEqual([
      'client_ref',
      'mode',
      'exam',
      'task',
      'prompt',
      'text',
      'word_count',
      'minutes_used',
      'time_limit_minutes',
      'feedback_language',
    ]);
    expect(getDocument('d1')!.pending!.id).toBe('a1');
    expect(jobOf('d1')).toMatchObject({ phase: 'queued', error: null, background: false });
  });

  it('leaves out the minutes and the limit of untimed free writing', async () => {
    library(testDocument({ id: 'd1', exam: 'free', task: 'free', timerMinutes: 0 }));
    startAssessment('d1', { ...choice, exam: 'free', task: 'free', minutesUsed: undefined });
    await vi.advanceTimersByTimeAsync(0);
    const { body } = service.calls[0].options as { body: object };
    expect(body).not.toHaveProperty('minutes_used');
    expect(body).not.toHaveProperty('time_limit_minutes');
  });

  it('does nothing for a document that is not there', () => {
    startAssessment('missing', choice);
    expect(assessmentJobs.get()).toEqual({});
  });
});

describe('the job loop', () => {
  it('waits 2, 4 and 6 seconds after three busy answers, then follows the queued request', async () => {
    service.submit = [busy, busy, busy, accepted('queued', 5)];
    startAssessment('d1', choice);
    const seen: [number, string][] = [];
    for (const at of [0, 1999, 2000, 5999, 6000, 11999, 12000]) {
      await vi.advanceTimersByTimeAsync(at - (seen.at(-1)?.[0] ?? 0));
      seen.push([at, `${jobOf('d1')!.phase} after ${submits()}`]);
    }
    expect(seen.map(([, what]) => what)).toEqual([
      'waiting after 1',
      'waiting after 1',
      'waiting after 2',
      'waiting after 2',
      'waiting after 3',
      'waiting after 3',
      'queued after 4',
    ]);
    expect(jobOf('d1')).toMatchObject({ position: 5, error: null });
    // The same request is sent every time, so the centre can recognise it.
    const keys = service.calls.map((call) => (call.options as { idempotency: string }).idempotency);
    expect(new Set(keys).size).toBe(1);
    expect(statuses()).toBe(0);
    await vi.advanceTimersByTimeAsync(1200);
    expect(statuses()).toBe(1);
    await vi.advanceTimersByTimeAsync(1500);
    expect(statuses()).toBe(2);
  });

  it('shows the error while waiting', async () => {
    service.submit = [busy, accepted()];
    startAssessment('d1', choice);
    await vi.advanceTimersByTimeAsync(0);
    expect(jobOf('d1')!.error).toEqual({ code: 'server_error', message: 'busy', status: 503 });
  });

  it('fails on the 41st transient failure in a row while submitting', async () => {
    service.submit = ['network'];
    startAssessment('d1', choice);
    // 2 s, 4 s … 30 s, then 30 s apart: forty waits in all.
    await vi.advanceTimersByTimeAsync(990_000 - 1);
    expect(jobOf('d1')!.phase).toBe('waiting');
    expect(submits()).toBe(40);
    await vi.advanceTimersByTimeAsync(1);
    expect(submits()).toBe(41);
    expect(jobOf('d1')).toMatchObject({ phase: 'failed', error: { code: 'network', status: 0 } });
    expect(getDocument('d1')!.pending).toBeNull();
  });

  it.each([
    [
      'a failure without a code',
      { status: 200, body: { data: { status: 'failed' } } },
      { code: 'assessment_failed', message: '', status: 200 },
    ],
    [
      'a failure with its code',
      { status: 200, body: { data: { status: 'failed', error_code: 'refused' } } },
      { code: 'refused', message: '', status: 200 },
    ],
    [
      'a result that is not a result',
      done('not an object'),
      { code: 'server_error', message: '', status: 200 },
    ],
    [
      'a finished answer without a result',
      done(null),
      { code: 'server_error', message: '', status: 200 },
    ],
    [
      'an id the centre no longer knows',
      { status: 404, body: { code: 'not_found' } },
      { code: 'not_found', message: '', status: 404 },
    ],
  ])('ends with %s, dropping the request and keeping the text', async (_name, answer, error) => {
    service.status = [answer as CentreAnswer];
    startAssessment('d1', choice);
    await vi.advanceTimersByTimeAsync(1200);
    expect(jobOf('d1')).toMatchObject({ phase: 'failed', error });
    const document = getDocument('d1')!;
    expect(document).toMatchObject({
      pending: null,
      content: '<p>One two three.</p>',
      updatedAt: 2_000,
    });
    expect(lastFinishedAssessment.get()).toBeNull();
  });

  it('ends when the centre accepts a request without an id, rather than sending it forever', async () => {
    service.submit = [{ status: 202, body: { data: { status: 'queued' } } }];
    startAssessment('d1', choice);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(submits()).toBe(1);
    expect(jobOf('d1')).toMatchObject({ phase: 'failed', error: { code: 'server_error' } });
    expect(getDocument('d1')!.pending).toBeNull();
  });

  it('fails at once, clearly, without a centre', async () => {
    updatePrefs({ centreAddress: '' });
    startAssessment('d1', choice);
    await vi.advanceTimersByTimeAsync(0);
    expect(jobOf('d1')).toMatchObject({ phase: 'failed', error: { code: 'no_centre' } });
    expect(service.calls).toEqual([]);
    expect(getDocument('d1')!.pending).toBeNull();
  });

  it('stores the result first, replacing one with the same id, and announces it', async () => {
    const older = testAssessment(band(5), '2025-01-01T00:00:00.000Z');
    const same = { ...testAssessment(band(6), '2025-02-01T00:00:00.000Z'), id: 'a1' };
    library(testDocument({ id: 'd1', assessments: [older, same] }));
    service.status = [{ status: 200, body: { data: { status: 'running' } } }, done(rawResult)];
    startAssessment('d1', choice);
    await vi.advanceTimersByTimeAsync(1200);
    expect(jobOf('d1')!.phase).toBe('running');
    await vi.advanceTimersByTimeAsync(1500);
    const document = getDocument('d1')!;
    expect(document.assessments.map((a) => [a.id, a.result.overall.band])).toEqual([
      ['a1', 6.5],
      [older.id, 5],
    ]);
    expect(document.assessments[0]).toMatchObject({
      clientRef: expect.any(String),
      createdAt: '2026-01-02T03:04:05.000Z',
      mode: 'full',
      text: 'One two three.',
      wordCount: 3,
      result: { exam: 'ielts_academic', task: 'task2' },
    });
    expect(document).toMatchObject({ pending: null, updatedAt: 2_000 });
    expect(jobOf('d1')).toMatchObject({ phase: 'done', assessmentId: 'a1', error: null });
    expect(lastFinishedAssessment.get()).toEqual({
      docId: 'd1',
      assessmentId: 'a1',
      at: Date.now(),
    });
  });

  it('asks less often as the request grows older', async () => {
    startAssessment('d1', choice);
    await vi.advanceTimersByTimeAsync(300_000);
    const times = service.calls.filter((call) => call.method === 'GET').map((call) => call.at);
    const gapAfter = (age: number) => {
      const index = times.findIndex((time) => time - Date.UTC(2026, 0, 1) >= age);
      return times[index + 1] - times[index];
    };
    expect([
      gapAfter(0),
      gapAfter(29_000),
      gapAfter(31_000),
      gapAfter(100_000),
      gapAfter(121_000),
    ]).toEqual([1500, 1500, 2500, 2500, 5000]);
  });

  it('stops and forgets the job when the document is deleted meanwhile', async () => {
    startAssessment('d1', choice);
    await vi.advanceTimersByTimeAsync(1200);
    expect(jobOf('d1')!.phase).toBe('queued');
    deleteDocument('d1');
    await vi.advanceTimersByTimeAsync(1500);
    expect(jobOf('d1')).toBeUndefined();
    const calls = service.calls.length;
    await vi.advanceTimersByTimeAsync(60_000);
    expect(service.calls.length).toBe(calls);
  });

  it('drops the answer when the document goes while a call is on its way', async () => {
    let answer: (value: CentreAnswer) => void = () => {};
    service.status = [new Promise<CentreAnswer>((resolve) => (answer = resolve))];
    startAssessment('d1', choice);
    await vi.advanceTimersByTimeAsync(1200);
    deleteDocument('d1');
    answer(done(rawResult));
    await vi.advanceTimersByTimeAsync(0);
    expect(jobOf('d1')).toBeUndefined();
    expect(lastFinishedAssessment.get()).toBeNull();
  });

  it('runs one loop per document', async () => {
    startAssessment('d1', choice);
    void runAssessmentJob('d1');
    await vi.advanceTimersByTimeAsync(0);
    expect(submits()).toBe(1);
  });
});

describe('resuming, finishing and sending away', () => {
  it('resumes every pending request in the background', async () => {
    const pending = { ...choice, clientRef: 'r', prompt: '', wordCount: 3, startedAt: 500 };
    library(
      testDocument({ id: 'sent', pending: { ...pending, id: 'a1' } }),
      testDocument({ id: 'unsent', pending }),
      testDocument({ id: 'idle' }),
    );
    resumeAssessments();
    expect(jobOf('sent')).toMatchObject({ phase: 'queued', startedAt: 500, background: true });
    expect(jobOf('unsent')).toMatchObject({ phase: 'submitting', background: true });
    expect(jobOf('idle')).toBeUndefined();
    resumeAssessments();
    await vi.advanceTimersByTimeAsync(0);
    expect([submits(), statuses()]).toEqual([1, 1]);
  });

  it('clears only a finished job and sends only an existing one away', async () => {
    startAssessment('d1', choice);
    clearFinishedJob('d1');
    sendJobToBackground('d1');
    sendJobToBackground('other');
    expect(jobOf('d1')!.background).toBe(true);
    expect(jobOf('other')).toBeUndefined();
    updatePrefs({ centreAddress: '' });
    await vi.advanceTimersByTimeAsync(1200);
    expect(jobOf('d1')!.phase).toBe('failed');
    clearFinishedJob('d1');
    expect(jobOf('d1')).toBeUndefined();
  });
});
