import type { CentreMethod, HostBridge } from '../foundation/bridge-types';
import { hostBridge } from '../foundation/host-bridge';
import { newUuid } from '../foundation/new-uuid';
import { makeStringsWellFormed } from '../foundation/well-formed';
import type { CentreError } from './centre-error';
import { isPresent, isRawObject, textOf, type RawObject } from './raw-values';

/** How a call to the centre ended: its data, or why there is none. */
export type CallOutcome<T = unknown> =
  { readonly ok: true; readonly data: T } | { readonly ok: false; readonly error: CentreError };

export interface CentreRequestOptions {
  /** Sent as the JSON request body. */
  body?: unknown;
  /** The key that makes a repeated POST harmless; a new one is made when none is given. */
  idempotency?: string;
}

/** The part of the host bridge a centre call needs; tests hand in their own. */
export type CentreBridge = Pick<HostBridge, 'centre'>;

// The relay's own refusals keep their names, because each has its own advice for the writer;
// anything else that stopped the call means the centre could not be reached.
const relayCodes: readonly unknown[] = ['timeout', 'insecure_url', 'bad_url'];

/** The code of an HTTP status that came without a code of its own. */
export function statusErrorCode(status: number): string {
  if (status === 404) return 'not_a_centre';
  if (status === 429) return 'rate_limited';
  if (status >= 500) return 'server_error';
  return 'unknown';
}

function failure(code: string, message: string, status: number, details?: unknown) {
  const error: CentreError = isRawObject(details)
    ? { code, message, status, details: { ...details } }
    : { code, message, status };
  return { ok: false, error } as const;
}

/** The first value that is present and has a text form. */
function firstText(...values: unknown[]): string | undefined {
  for (const value of values) {
    const text = isPresent(value) ? textOf(value) : undefined;
    if (text !== undefined) return text;
  }
  return undefined;
}

function isEmptyBody(body: unknown): boolean {
  return body === null || body === undefined || body === false || body === 0 || body === '';
}

function isSuccess(status: number, body: unknown): boolean {
  if (status < 200 || status > 299 || isEmptyBody(body)) return false;
  return !isRawObject(body) || body.success !== false;
}

/** Reads the centre's answer: a success with its data, or a failure with its code and message. */
export function classifyAnswer(status: number, body: unknown): CallOutcome {
  if (isSuccess(status, body)) {
    const data = isRawObject(body) && isPresent(body.data) ? body.data : body;
    return { ok: true, data };
  }
  const raw: RawObject = isRawObject(body) ? body : {};
  const inner: RawObject = isRawObject(raw.error) ? raw.error : {};
  const textError = typeof raw.error === 'string' ? raw.error : undefined;
  const code = firstText(raw.code, inner.code, textError) ?? statusErrorCode(status);
  const message = firstText(raw.message, inner.message, raw.detail) ?? '';
  return failure(code, message, status, raw.errors);
}

/** The code of a call that brought no answer: the relay's refusal, or "network" for the rest. */
export function callFailureCode(reason: unknown): string {
  return relayCodes.includes(reason) ? (reason as string) : 'network';
}

/**
 * Makes one request to the centre's service below `base` and classifies the answer. It never
 * rejects: whatever happens arrives as a call outcome. A POST always carries an idempotency key,
 * so the service can recognise a request that is sent again.
 */
export async function centreRequest(
  base: string,
  method: CentreMethod,
  path: string,
  options: CentreRequestOptions = {},
  bridge: CentreBridge = hostBridge,
): Promise<CallOutcome> {
  const url = `${base}public/apps/${path}`;
  const idempotency = method === 'POST' ? (options.idempotency ?? newUuid()) : undefined;
  try {
    const answer = await bridge.centre(method, url, {
      ...(options.body !== undefined && { body: options.body }),
      ...(idempotency !== undefined && { idempotency }),
    });
    // The answer was parsed for this call alone; what the centre wrote is stored and shown, so
    // its strings are made well-formed here, once, for every reader.
    const body = makeStringsWellFormed((answer as { body?: unknown } | null)?.body ?? null);
    const status = Number((answer as { status?: unknown } | null)?.status ?? 0);
    return classifyAnswer(status, body);
  } catch (reason) {
    return failure(callFailureCode(reason), '', 0);
  }
}
