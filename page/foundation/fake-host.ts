import { vi } from 'vitest';
import type { InkharborHost, WindowOp } from './host-api';

/**
 * A stand-in for the host's page interface for tests: `invoke` answers from `answers` (or
 * rejects with the value in `failures`) and every call is recorded.
 */
export function createFakeHost(
  answers: Record<string, unknown> = {},
  failures: Record<string, unknown> = {},
) {
  const invoke = vi.fn(async (name: string, _args: Record<string, unknown>) => {
    if (name in failures) return Promise.reject(failures[name]);
    return name in answers ? answers[name] : null;
  });
  const windowOp = vi.fn(async (_op: WindowOp, _value?: boolean) => null);
  const host = { invoke, windowOp, bytesEndpoint: '/__bytes/save_bytes' } satisfies InkharborHost;
  return host;
}
