import { describe, expect, it, vi } from 'vitest';
import { centreApi } from './centre-api';
import { centreRequest, statusErrorCode, type CentreBridge } from './centre-request';

const BASE = 'https://centre.example/api/v1/';

function answering(
  status: number,
  body: unknown,
): CentreBridge & { centre: ReturnType<typeof vi.fn> } {
  return { centre: vi.fn(async () => ({ status, body })) };
}

function rejecting(reason: unknown): CentreBridge {
  return { centre: vi.fn(async () => Promise.reject(reason)) };
}

describe('centreRequest classifies answers', () => {
  it.each([
    ['an enveloped object', 200, { success: true, data: { id: 'a1' } }, { id: 'a1' }],
    ['a bare object', 200, { id: 'a1', status: 'queued' }, { id: 'a1', status: 'queued' }],
    [
      'an envelope with null data',
      201,
      { success: true, data: null },
      { success: true, data: null },
    ],
    ['a bare list', 202, [1, 2], [1, 2]],
    ['plain text', 299, 'fine', 'fine'],
  ])('%s is a success', async (_name, status, body, data) => {
    expect(await centreRequest(BASE, 'GET', 'x/', {}, answering(status, body))).toEqual({
      ok: true,
      data,
    });
  });

  it.each([
    [
      'success false with an error object',
      200,
      { success: false, error: { code: 'refused', message: 'x' } },
      { code: 'refused', message: 'x', status: 200 },
    ],
    ['404 without JSON', 404, null, { code: 'not_a_centre', message: '', status: 404 }],
    [
      '503 with only a detail',
      503,
      { detail: 'busy' },
      { code: 'server_error', message: 'busy', status: 503 },
    ],
    ['429 without a code', 429, {}, { code: 'rate_limited', message: '', status: 429 }],
    [
      '418 without a code',
      418,
      { message: 'teapot' },
      { code: 'unknown', message: 'teapot', status: 418 },
    ],
    ['2xx without a body', 200, null, { code: 'unknown', message: '', status: 200 }],
    ['2xx with false', 200, false, { code: 'unknown', message: '', status: 200 }],
    ['2xx with 0', 204, 0, { code: 'unknown', message: '', status: 204 }],
    ['2xx with empty text', 200, '', { code: 'unknown', message: '', status: 200 }],
    ['a numeric code', 400, { code: 42 }, { code: '42', message: '', status: 400 }],
    [
      'a text error',
      400,
      { error: 'text_too_long' },
      { code: 'text_too_long', message: '', status: 400 },
    ],
    [
      'the outer code before the inner one',
      422,
      { code: 'validation_error', error: { code: 'inner', message: 'inner message' } },
      { code: 'validation_error', message: 'inner message', status: 422 },
    ],
    [
      'the message before the detail',
      500,
      { message: 'first', detail: 'second' },
      { code: 'server_error', message: 'first', status: 500 },
    ],
    [
      'field details',
      422,
      { code: 'text_too_short', errors: { word_count: 12, minimum_words: 50 } },
      {
        code: 'text_too_short',
        message: '',
        status: 422,
        details: { word_count: 12, minimum_words: 50 },
      },
    ],
    [
      'errors that are a list',
      422,
      { code: 'x', errors: ['a'] },
      { code: 'x', message: '', status: 422 },
    ],
  ])('%s is a failure', async (_name, status, body, error) => {
    expect(await centreRequest(BASE, 'GET', 'x/', {}, answering(status, body))).toEqual({
      ok: false,
      error,
    });
  });

  it.each([
    ['timeout', 'timeout'],
    ['insecure_url', 'insecure_url'],
    ['bad_url', 'bad_url'],
    ['bad_method', 'network'],
    ['Could not resolve host', 'network'],
    [new Error('offline'), 'network'],
    [undefined, 'network'],
  ])('a call failing with %j becomes %s', async (reason, code) => {
    expect(await centreRequest(BASE, 'GET', 'x/', {}, rejecting(reason))).toEqual({
      ok: false,
      error: { code, message: '', status: 0 },
    });
  });

  it('sends a POST with the given key, or a new one, and a GET with none', async () => {
    const bridge = answering(200, {});
    await centreRequest(BASE, 'POST', 'a/', { body: { n: 1 }, idempotency: 'key-1' }, bridge);
    await centreRequest(BASE, 'POST', 'a/', { body: { n: 1 } }, bridge);
    await centreRequest(BASE, 'GET', 'b/', {}, bridge);
    const [first, second, third] = bridge.centre.mock.calls;
    expect(first).toEqual([
      'POST',
      `${BASE}public/apps/a/`,
      { body: { n: 1 }, idempotency: 'key-1' },
    ]);
    expect(second[2].idempotency).toMatch(/^[0-9a-f-]{36}$/);
    expect(third).toEqual(['GET', `${BASE}public/apps/b/`, {}]);
  });
});

describe('statusErrorCode', () => {
  it.each([
    [404, 'not_a_centre'],
    [429, 'rate_limited'],
    [500, 'server_error'],
    [503, 'server_error'],
    [400, 'unknown'],
    [200, 'unknown'],
  ])('%i gives %s', (status, code) => {
    expect(statusErrorCode(status)).toBe(code);
  });
});

describe('centreApi', () => {
  it('submits with the client reference as key and asks for an id percent-encoded', async () => {
    const bridge = answering(202, { data: { id: 'x', status: 'queued' } });
    const payload = {
      client_ref: 'ref-1',
      mode: 'full',
      exam: 'free',
      task: 'free',
      prompt: '',
      text: 'Hello',
      word_count: 1,
      feedback_language: 'en',
    };
    await centreApi.submit(BASE, payload, bridge);
    await centreApi.status(BASE, "a b/ä?#-_.!~*'()", bridge);
    expect(bridge.centre.mock.calls[0]).toEqual([
      'POST',
      `${BASE}public/apps/writer/assessments/`,
      { body: payload, idempotency: 'ref-1' },
    ]);
    expect(bridge.centre.mock.calls[1][1]).toBe(
      `${BASE}public/apps/writer/assessments/a%20b%2F%C3%A4%3F%23-_.!~*'()/`,
    );
  });

  it.each([
    ['a list', [{ id: 1 }, null, 'x', { id: 2 }], [{ id: 1 }, { id: 2 }]],
    ['results', { results: [{ id: 1 }] }, [{ id: 1 }]],
    ['items', { items: [{ id: 2 }] }, [{ id: 2 }]],
    ['results that are not a list, then items', { results: 3, items: [{ id: 3 }] }, [{ id: 3 }]],
    ['nothing of the kind', { count: 0 }, []],
  ])('reads the history from %s', async (_name, data, items) => {
    const bridge = answering(200, { success: true, data });
    expect(await centreApi.history(BASE, 5, bridge)).toEqual({ ok: true, data: items });
    expect(bridge.centre.mock.calls[0][1]).toBe(`${BASE}public/apps/writer/assessments/?limit=5`);
  });

  it('asks for twenty by default and passes failures through', async () => {
    const bridge = answering(404, null);
    expect(await centreApi.history(BASE, undefined, bridge)).toEqual({
      ok: false,
      error: { code: 'not_a_centre', message: '', status: 404 },
    });
    expect(bridge.centre.mock.calls[0][1]).toMatch(/\?limit=20$/);
  });
});
