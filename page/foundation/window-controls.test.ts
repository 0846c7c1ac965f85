import { afterEach, describe, expect, it, vi } from 'vitest';
import { createFakeHost } from './fake-host';
import { CLOSE_REQUESTED_EVENT } from './host-api';
import { createWindowControls, type WindowControls } from './window-controls';

/** Lets every pending promise callback run. */
function settle(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

function requestClose(): void {
  window.dispatchEvent(new Event(CLOSE_REQUESTED_EVENT));
}

const removers: (() => void)[] = [];

/** Registers a close handler and keeps its remover so every test leaves no listener behind. */
function register(controls: WindowControls, handler: () => Promise<void>): () => void {
  const remove = controls.onCloseRequested(handler);
  removers.push(remove);
  return remove;
}

afterEach(() => {
  removers.splice(0).forEach((remove) => remove());
});

describe('windowControls in host mode', () => {
  it.each([
    ['minimize', 'minimize'],
    ['toggleMaximize', 'toggle_maximize'],
    ['startDragging', 'start_dragging'],
    ['close', 'close'],
  ] as const)('%s performs the window operation %s', async (name, op) => {
    const host = createFakeHost();
    await expect(createWindowControls(host)[name]()).resolves.toBeUndefined();
    expect(host.windowOp).toHaveBeenCalledExactlyOnceWith(op, undefined);
  });

  it('registers for close requests with the host', async () => {
    const host = createFakeHost();
    register(createWindowControls(host), async () => {});
    expect(host.windowOp).toHaveBeenCalledExactlyOnceWith('listen_close', true);
  });

  it('runs the handler on a close request and destroys the window after it settled', async () => {
    const host = createFakeHost();
    const order: string[] = [];
    host.windowOp.mockImplementation(async (op) => {
      order.push(op);
      return null;
    });
    register(createWindowControls(host), async () => {
      await settle();
      order.push('handler done');
    });
    await settle();
    requestClose();
    await vi.waitFor(() => expect(order).toContain('destroy'));
    expect(order).toEqual(['listen_close', 'handler done', 'destroy']);
  });

  it('destroys the window even when the handler fails', async () => {
    const host = createFakeHost();
    register(createWindowControls(host), () => Promise.reject(new Error('save failed')));
    await settle();
    requestClose();
    await vi.waitFor(() => expect(host.windowOp).toHaveBeenCalledWith('destroy', undefined));
  });

  it('answers a second request while the first is running only once', async () => {
    const host = createFakeHost();
    const handler = vi.fn(() => settle());
    register(createWindowControls(host), handler);
    await settle();
    requestClose();
    requestClose();
    await vi.waitFor(() => expect(host.windowOp).toHaveBeenCalledWith('destroy', undefined));
    expect(handler).toHaveBeenCalledTimes(1);
  });

  it('ignores the remover called before registration completed', async () => {
    const host = createFakeHost();
    let completeRegistration = () => {};
    host.windowOp.mockImplementationOnce(
      () => new Promise((resolve) => (completeRegistration = () => resolve(null))),
    );
    const handler = vi.fn(async () => {});
    const remove = register(createWindowControls(host), handler);
    remove();
    completeRegistration();
    await settle();
    requestClose();
    await vi.waitFor(() => expect(host.windowOp).toHaveBeenCalledWith('destroy', undefined));
    expect(handler).toHaveBeenCalledTimes(1);
    expect(host.windowOp).not.toHaveBeenCalledWith('listen_close', false);
  });

  it('removes a completed registration and stops listening at the host', async () => {
    const host = createFakeHost();
    const handler = vi.fn(async () => {});
    const remove = register(createWindowControls(host), handler);
    await settle();
    remove();
    requestClose();
    await settle();
    expect(handler).not.toHaveBeenCalled();
    expect(host.windowOp).toHaveBeenLastCalledWith('listen_close', false);
  });
});

describe('windowControls in browser-preview mode', () => {
  it('resolves every operation and never calls the close handler', async () => {
    const controls = createWindowControls(null);
    for (const operate of [
      controls.minimize,
      controls.toggleMaximize,
      controls.close,
      controls.startDragging,
    ]) {
      await expect(operate()).resolves.toBeUndefined();
    }
    const handler = vi.fn(async () => {});
    const remove = register(controls, handler);
    requestClose();
    await settle();
    expect(handler).not.toHaveBeenCalled();
    expect(remove).not.toThrow();
  });
});
