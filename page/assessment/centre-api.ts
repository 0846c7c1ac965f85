import { centreRequest, type CallOutcome, type CentreBridge } from './centre-request';
import { isRawObject } from './raw-values';

/** The request the centre assesses, with its members in the order the service documents. */
export interface SubmissionPayload {
  client_ref: string;
  mode: string;
  exam: string;
  task: string;
  prompt: string;
  text: string;
  word_count: number;
  minutes_used?: number;
  time_limit_minutes?: number;
  feedback_language: string;
}

const ASSESSMENTS = 'writer/assessments/';

/** The centre's list of recent assessments, wherever the answer keeps it; objects only. */
function historyItems(data: unknown): Record<string, unknown>[] {
  const list = Array.isArray(data)
    ? data
    : isRawObject(data) && Array.isArray(data.results)
      ? data.results
      : isRawObject(data) && Array.isArray(data.items)
        ? data.items
        : [];
  return list.filter(isRawObject);
}

/** The three operations of the centre's assessment service, each below the centre's base URL. */
export const centreApi = {
  /** Sends a request to be assessed; sending it again with the same reference is harmless. */
  submit(base: string, payload: SubmissionPayload, bridge?: CentreBridge): Promise<CallOutcome> {
    return centreRequest(
      base,
      'POST',
      ASSESSMENTS,
      { body: payload, idempotency: payload.client_ref },
      bridge,
    );
  },

  /** Asks where an accepted assessment has got to. */
  status(base: string, id: string, bridge?: CentreBridge): Promise<CallOutcome> {
    return centreRequest(base, 'GET', `${ASSESSMENTS}${encodeURIComponent(id)}/`, {}, bridge);
  },

  /** The centre's most recent assessments, at most `limit` of them. */
  async history(
    base: string,
    limit = 20,
    bridge?: CentreBridge,
  ): Promise<CallOutcome<Record<string, unknown>[]>> {
    const outcome = await centreRequest(base, 'GET', `${ASSESSMENTS}?limit=${limit}`, {}, bridge);
    return outcome.ok ? { ok: true, data: historyItems(outcome.data) } : outcome;
  },
};

export type CentreApi = typeof centreApi;
