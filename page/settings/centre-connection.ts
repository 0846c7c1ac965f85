import type { CentreAnswer, HostBridge } from '../foundation/bridge-types';

/**
 * The centre's list of recent assessments, asked for with the smallest limit: the cheapest request
 * that only a real centre answers with a success.
 */
export const CENTRE_TEST_PATH = 'public/apps/writer/assessments/?limit=1';

export type CentreTestOutcome = 'answered' | 'no-answer';

/**
 * Whether the answer is a centre's success: a 2xx status with a body that is there and does not
 * say `success: false`. A web server that is not a centre answers with a page (no JSON body) or an
 * error status.
 */
export function isCentreSuccess(answer: CentreAnswer): boolean {
  const { status, body } = answer;
  if (status < 200 || status > 299) return false;
  if (body === null || body === undefined || body === false || body === 0 || body === '') {
    return false;
  }
  return typeof body !== 'object' || (body as { success?: unknown }).success !== false;
}

/** Asks the centre at `base` for its recent assessments and says whether a centre answered. */
export async function testCentre(
  bridge: Pick<HostBridge, 'centre'>,
  base: string,
): Promise<CentreTestOutcome> {
  try {
    const answer = await bridge.centre('GET', base + CENTRE_TEST_PATH);
    return isCentreSuccess(answer) ? 'answered' : 'no-answer';
  } catch {
    return 'no-answer';
  }
}
