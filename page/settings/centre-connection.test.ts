// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { CentreAnswer } from '../foundation/bridge-types';
import { testCentre } from './centre-connection';

const base = 'https://centre.example.uz/api/v1/';

function bridgeAnswering(answer: CentreAnswer | Promise<never>) {
  return { centre: vi.fn(async () => answer) };
}

describe('testing the centre connection', () => {
  it('asks for the recent assessments below the base URL, without a body', async () => {
    const bridge = bridgeAnswering({ status: 200, body: { success: true, data: [] } });
    await testCentre(bridge, base);
    expect(bridge.centre).toHaveBeenCalledExactlyOnceWith(
      'GET',
      'https://centre.example.uz/api/v1/public/apps/writer/assessments/?limit=1',
    );
  });

  it.each([
    ['an enveloped list', 200, { success: true, data: { results: [] } }, 'answered'],
    ['a bare list', 200, [], 'answered'],
    ['a refusal inside a success status', 200, { success: false, code: 'x' }, 'no-answer'],
    ['a page without JSON', 200, null, 'no-answer'],
    ['an empty text', 200, '', 'no-answer'],
    ['not found', 404, { detail: 'Not found.' }, 'no-answer'],
    ['a server error', 502, null, 'no-answer'],
  ])('with %s says %s', async (_case, status, body, outcome) => {
    expect(await testCentre(bridgeAnswering({ status, body }), base)).toBe(outcome);
  });

  it.each(['network', 'timeout', 'insecure_url'])(
    'says no-answer when the call fails with %s',
    async (code) => {
      const bridge = { centre: vi.fn(() => Promise.reject(code)) };
      expect(await testCentre(bridge, base)).toBe('no-answer');
    },
  );
});
