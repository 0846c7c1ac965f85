// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { callCentreFromBrowser } from './preview-centre';

const ADDRESS = 'http://127.0.0.1:8000/api/v1/public/apps/assess';
const fetchMock = vi.fn<typeof fetch>();

beforeEach(() => vi.stubGlobal('fetch', fetchMock));
afterEach(() => fetchMock.mockReset());

describe('callCentreFromBrowser', () => {
  it('sends a JSON body with its headers and the idempotency key', async () => {
    fetchMock.mockResolvedValue(new Response('{"ok":true}', { status: 202 }));
    await callCentreFromBrowser('POST', ADDRESS, { body: { text: 'x' }, idempotency: 'key-1' });
    const [address, init] = fetchMock.mock.calls[0];
    expect(address).toBe(ADDRESS);
    expect(init).toMatchObject({
      method: 'POST',
      body: '{"text":"x"}',
      headers: {
        Accept: 'application/json',
        'Content-Type': 'application/json',
        'Idempotency-Key': 'key-1',
      },
    });
  });

  it.each([
    ['no body', {}],
    ['a null body', { body: null, idempotency: null }],
  ])('sends neither body nor content type with %s', async (_case, options) => {
    fetchMock.mockResolvedValue(new Response('{}'));
    await callCentreFromBrowser('GET', ADDRESS, options);
    const init = fetchMock.mock.calls[0][1];
    expect(init?.body).toBeUndefined();
    expect(init?.headers).toEqual({ Accept: 'application/json' });
  });

  it.each([
    ['parsed JSON', 200, '{"status":"done"}', { status: 'done' }],
    ['null for an empty answer', 204, '', null],
    ['null for an HTML error page', 502, '<html>Bad gateway</html>', null],
    [
      'a JSON error body with its status',
      404,
      '{"error":{"code":"not_found"}}',
      { error: { code: 'not_found' } },
    ],
  ])('answers with the status and %s', async (_case, status, text, body) => {
    fetchMock.mockResolvedValue(new Response(status === 204 ? null : text, { status }));
    await expect(callCentreFromBrowser('GET', ADDRESS)).resolves.toEqual({ status, body });
  });

  it('fails with "network" when the exchange fails', async () => {
    fetchMock.mockRejectedValue(new TypeError('Failed to fetch'));
    await expect(callCentreFromBrowser('GET', ADDRESS)).rejects.toBe('network');
  });

  it('fails with "timeout" when the limit runs out', async () => {
    vi.useFakeTimers();
    try {
      fetchMock.mockImplementation(
        (_address, init) =>
          new Promise((_resolve, reject) =>
            init?.signal?.addEventListener('abort', () =>
              reject(new DOMException('', 'AbortError')),
            ),
          ),
      );
      const call = callCentreFromBrowser('GET', ADDRESS);
      const settled = expect(call).rejects.toBe('timeout');
      vi.advanceTimersByTime(39_999);
      expect(fetchMock.mock.calls[0][1]?.signal?.aborted).toBe(false);
      vi.advanceTimersByTime(1);
      await settled;
    } finally {
      vi.useRealTimers();
    }
  });
});
