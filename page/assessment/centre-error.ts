/**
 * Why a call to the centre did not succeed. `code` is a short lower-case code from the service or
 * from the HTTP status; `status` is 0 when no answer arrived at all.
 */
export interface CentreError {
  readonly code: string;
  readonly message: string;
  readonly status: number;
  readonly details?: Record<string, unknown>;
}
