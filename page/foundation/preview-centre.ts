import type { CentreAnswer, CentreMethod, CentreOptions } from './bridge-types';

/** The same overall limit as the host's relay, so both modes behave alike towards the centre. */
export const CENTRE_TIME_LIMIT_MS = 40_000;

/**
 * Performs a centre exchange directly from the browser. It answers with the status and the parsed
 * JSON body (null when empty or not JSON), or rejects with "timeout" or "network".
 */
export async function callCentreFromBrowser(
  method: CentreMethod,
  url: string,
  options: CentreOptions = {},
): Promise<CentreAnswer> {
  const limit = new AbortController();
  const timer = setTimeout(() => limit.abort(), CENTRE_TIME_LIMIT_MS);
  try {
    const response = await fetch(url, { ...requestParts(method, options), signal: limit.signal });
    const text = await response.text();
    return { status: response.status, body: parseOrNull(text) };
  } catch {
    return Promise.reject(limit.signal.aborted ? 'timeout' : 'network');
  } finally {
    clearTimeout(timer);
  }
}

function requestParts(method: CentreMethod, options: CentreOptions): RequestInit {
  const headers: Record<string, string> = { Accept: 'application/json' };
  const hasBody = options.body !== undefined && options.body !== null;
  if (options.idempotency != null) headers['Idempotency-Key'] = options.idempotency;
  if (hasBody) headers['Content-Type'] = 'application/json';
  return { method, headers, body: hasBody ? JSON.stringify(options.body) : undefined };
}

function parseOrNull(text: string): unknown {
  if (text === '') return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return null;
  }
}
