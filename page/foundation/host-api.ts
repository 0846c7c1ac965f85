/** Window operations that the host performs on the page's own window. */
export type WindowOp =
  'minimize' | 'toggle_maximize' | 'start_dragging' | 'close' | 'destroy' | 'listen_close';

/**
 * The object that the host's start-up script places on `window` before any page script runs.
 * `invoke` resolves with the command's JSON result or rejects with the host's error string;
 * `windowOp` resolves with null; `bytesEndpoint` is the path that raw-body saves are posted to.
 */
export interface InkharborHost {
  invoke(name: string, args: Record<string, unknown>): Promise<unknown>;
  windowOp(op: WindowOp, value?: boolean): Promise<null>;
  readonly bytesEndpoint: string;
}

/** The window event the host dispatches when the user asks to close a listening window. */
export const CLOSE_REQUESTED_EVENT = 'inkharbor:close-requested';

declare global {
  interface Window {
    __inkharborHost?: InkharborHost;
  }
}

/**
 * Returns the host's page interface, or null when the page runs in an ordinary browser.
 * This is the only place that reads the global, so every other module depends on this typed view.
 */
export function findHost(scope: Window = window): InkharborHost | null {
  const host = scope.__inkharborHost;
  return host && typeof host.invoke === 'function' ? host : null;
}
