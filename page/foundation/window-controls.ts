import { CLOSE_REQUESTED_EVENT, findHost, type InkharborHost } from './host-api';

export interface WindowControls {
  minimize(): Promise<void>;
  toggleMaximize(): Promise<void>;
  /** Asks to close the window; a registered close handler runs first. */
  close(): Promise<void>;
  startDragging(): Promise<void>;
  /**
   * Runs `handler` when the user asks to close the window, then destroys the window whether the
   * handler succeeded or not. Returns a remover that has no effect until registration completed.
   */
  onCloseRequested(handler: () => Promise<void>): () => void;
}

function nothing(): void {}

/** In the browser preview there is no window to act on: everything resolves and does nothing. */
const previewControls: WindowControls = {
  minimize: async () => {},
  toggleMaximize: async () => {},
  close: async () => {},
  startDragging: async () => {},
  onCloseRequested: () => nothing,
};

export function createWindowControls(host: InkharborHost | null): WindowControls {
  return host ? hostControls(host) : previewControls;
}

function hostControls(host: InkharborHost): WindowControls {
  let registrations = 0;
  const operate = (op: Parameters<InkharborHost['windowOp']>[0], value?: boolean) =>
    host.windowOp(op, value).then(nothing);

  const onCloseRequested = (handler: () => Promise<void>) => {
    let closing = false;
    const answerRequest = async () => {
      if (closing) return;
      closing = true;
      await handler().catch(nothing);
      await operate('destroy').catch(nothing);
      // Only reached when the window outlived its destruction; a later request may try again.
      closing = false;
    };
    // The listener is in place before the host is told, so no request can slip between the two.
    window.addEventListener(CLOSE_REQUESTED_EVENT, answerRequest);
    let state: 'pending' | 'registered' | 'removed' = 'pending';
    operate('listen_close', true).then(() => {
      state = 'registered';
      registrations += 1;
    }, nothing);

    return () => {
      if (state !== 'registered') return;
      state = 'removed';
      registrations -= 1;
      window.removeEventListener(CLOSE_REQUESTED_EVENT, answerRequest);
      if (registrations === 0) operate('listen_close', false).catch(nothing);
    };
  };

  return {
    minimize: () => operate('minimize'),
    toggleMaximize: () => operate('toggle_maximize'),
    // Our own close button asks the host exactly as the desktop's close does, so pending work
    // is saved first and the host's fallback closes the window should the page never answer.
    close: () => operate('close'),
    startDragging: () => operate('start_dragging'),
    onCloseRequested,
  };
}

/** The page's window operations, acting on its own frameless window in host mode. */
export const windowControls: WindowControls = createWindowControls(findHost());
