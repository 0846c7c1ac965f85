import type { PendingRequest } from '../documents/document-record';
import { getDocument, updateDocument } from '../documents/library-operations';
import { lastFinishedAssessment } from '../shell/assessment-hooks';
import { removeJob, updateJob } from './assessment-jobs';
import { currentCentreBase } from './centre-base';
import { centreApi } from './centre-api';
import type { CentreError } from './centre-error';
import type { CallOutcome } from './centre-request';
import { normalizeAssessment } from './normalize-assessment';
import { submissionPayload } from './pending-request';
import { isRawObject, numberOr, textOf, type RawObject } from './raw-values';
import { storedAssessmentOf } from './stored-assessment';

/** What a job needs from the world; tests give a scripted centre and fake time. */
export interface JobWorld {
  centreBase(): string | null;
  submit: typeof centreApi.submit;
  status: typeof centreApi.status;
  wait(ms: number): Promise<void>;
  now(): number;
}

const realWorld: JobWorld = {
  centreBase: currentCentreBase,
  submit: (base, payload) => centreApi.submit(base, payload),
  status: (base, id) => centreApi.status(base, id),
  wait: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  now: () => Date.now(),
};

/** Failures that say nothing about the request itself; they are waited out and tried again. */
const transientCodes: readonly string[] = ['network', 'timeout', 'server_error', 'rate_limited'];
/** Consecutive transient failures a job tolerates while submitting and while following. */
export const SUBMIT_RETRIES = 40;
export const STATUS_RETRIES = 120;
/** The pause after the centre accepted a request, before its first status question. */
export const FIRST_STATUS_MS = 1200;

/** No centre address is set: the job cannot even start, and the writer must be told where to. */
export const noCentreError: CentreError = { code: 'no_centre', message: '', status: 0 };

/** A centre's answer that cannot be used, such as a finished result that is not a result. */
const brokenAnswer: CentreError = { code: 'server_error', message: '', status: 200 };

/** Pauses grow with each failure in a row, two seconds at a time, up to half a minute. */
export function retryWaitMs(failures: number): number {
  return Math.min(30000, 2000 * failures);
}

/** A young request is asked about often; one the centre has been busy with for long, less so. */
export function pollWaitMs(ageMs: number): number {
  if (ageMs < 30000) return 1500;
  if (ageMs < 120000) return 2500;
  return 5000;
}

// One loop per document: a document whose loop is running is in here.
const running = new Set<string>();

/** Whether a loop is following the document's request now. */
export function isJobRunning(docId: string): boolean {
  return running.has(docId);
}

/** The document's request, if it is still the one the loop started this step with. */
function samePending(docId: string, pending: PendingRequest): boolean {
  return getDocument(docId)?.pending?.clientRef === pending.clientRef;
}

function failJob(docId: string, pending: PendingRequest, error: CentreError): void {
  if (samePending(docId, pending)) updateDocument(docId, { pending: null }, false);
  updateJob(docId, { phase: 'failed', error, position: null });
}

function positionOf(data: RawObject): number | null {
  const position = numberOr(data.position, Number.NaN);
  return Number.isFinite(position) ? position : null;
}

function showProgress(docId: string, data: RawObject): void {
  updateJob(docId, {
    phase: data.status === 'running' ? 'running' : 'queued',
    position: positionOf(data),
    error: null,
  });
}

/** Stores the finished assessment first in the document's list and announces it. */
function finish(docId: string, pending: PendingRequest, data: RawObject, now: number): boolean {
  const result = normalizeAssessment(data.result);
  if (!result) return false;
  const stored = storedAssessmentOf(pending, data, result);
  const earlier = getDocument(docId)?.assessments ?? [];
  const others = earlier.filter((assessment) => assessment.id !== stored.id);
  updateDocument(docId, { assessments: [stored, ...others], pending: null }, false);
  updateJob(docId, { phase: 'done', assessmentId: stored.id, error: null, position: null });
  lastFinishedAssessment.set({ docId, assessmentId: stored.id, at: now });
  return true;
}

type Step = { next: 'again'; waitMs: number } | { next: 'stop' };

const stop: Step = { next: 'stop' };

class JobLoop {
  private failures = 0;

  constructor(
    private readonly docId: string,
    private readonly world: JobWorld,
  ) {}

  /** Waits out a transient failure, or ends the job when it is not transient or lasted too long. */
  private failed(pending: PendingRequest, error: CentreError, retries: number): Step {
    if (transientCodes.includes(error.code) && this.failures < retries) {
      this.failures += 1;
      updateJob(this.docId, { phase: 'waiting', error });
      return { next: 'again', waitMs: retryWaitMs(this.failures) };
    }
    failJob(this.docId, pending, error);
    return stop;
  }

  private async submit(base: string, pending: PendingRequest): Promise<Step> {
    const outcome = await this.world.submit(base, submissionPayload(pending));
    if (!samePending(this.docId, pending)) return { next: 'again', waitMs: 0 };
    if (!outcome.ok) return this.failed(pending, outcome.error, SUBMIT_RETRIES);
    this.failures = 0;
    const data = isRawObject(outcome.data) ? outcome.data : {};
    const id = textOf(data.id);
    // Without an id the request could never be followed, and sending it again would only
    // bring the same answer, so the centre's answer counts as a broken one.
    if (!id) {
      failJob(this.docId, pending, brokenAnswer);
      return stop;
    }
    updateDocument(this.docId, { pending: { ...pending, id } }, false);
    showProgress(this.docId, data);
    return { next: 'again', waitMs: FIRST_STATUS_MS };
  }

  private async follow(base: string, pending: PendingRequest & { id: string }): Promise<Step> {
    const outcome: CallOutcome = await this.world.status(base, pending.id);
    if (!samePending(this.docId, pending)) return { next: 'again', waitMs: 0 };
    if (!outcome.ok) return this.failed(pending, outcome.error, STATUS_RETRIES);
    this.failures = 0;
    const data = isRawObject(outcome.data) ? outcome.data : {};
    if (data.status === 'done') {
      if (!finish(this.docId, pending, data, this.world.now())) {
        failJob(this.docId, pending, brokenAnswer);
      }
      return stop;
    }
    if (data.status === 'failed') {
      const code =
        typeof data.error_code === 'string' && data.error_code !== ''
          ? data.error_code
          : 'assessment_failed';
      failJob(this.docId, pending, { code, message: '', status: 200 });
      return stop;
    }
    showProgress(this.docId, data);
    return { next: 'again', waitMs: pollWaitMs(this.world.now() - pending.startedAt) };
  }

  /** One step: reads the document afresh and moves its request on by one call. */
  async step(): Promise<Step> {
    const pending = getDocument(this.docId)?.pending;
    if (!pending) {
      removeJob(this.docId);
      return stop;
    }
    const base = this.world.centreBase();
    if (base === null) {
      failJob(this.docId, pending, noCentreError);
      return stop;
    }
    if (!pending.id) return this.submit(base, pending);
    return this.follow(base, { ...pending, id: pending.id });
  }
}

/**
 * Follows the document's pending request until the centre has finished it or it has failed:
 * submits it when the centre has not accepted it yet, then asks for its status, waiting out
 * connection trouble. Every step reads the document again, so a deleted document or a dropped
 * request ends the job. A second call while the document's loop runs returns at once.
 */
export async function runAssessmentJob(docId: string, world: JobWorld = realWorld): Promise<void> {
  if (running.has(docId)) return;
  running.add(docId);
  try {
    const loop = new JobLoop(docId, world);
    for (;;) {
      const step = await loop.step();
      if (step.next === 'stop') return;
      if (step.waitMs > 0) await world.wait(step.waitMs);
    }
  } finally {
    running.delete(docId);
  }
}
