import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createFakeHost } from '../foundation/fake-host';
import { CLOSE_REQUESTED_EVENT } from '../foundation/host-api';
import { createWindowControls } from '../foundation/window-controls';
import { saveBeforeClose, saveBeforeUnload } from './close-flow';
import { FLUSH_EVENT } from './flush-event';

let log: string[];
let unregister: () => void = () => {};
const noteFlush = () => log.push('flush');

beforeEach(() => {
  log = [];
  window.addEventListener(FLUSH_EVENT, noteFlush);
});

afterEach(() => {
  unregister();
  window.removeEventListener(FLUSH_EVENT, noteFlush);
});

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

/** Registers the close flow on window controls over a fake host and asks to close. */
async function closeWindowWith(save: () => Promise<void>) {
  const host = createFakeHost();
  host.windowOp.mockImplementation(async (op) => {
    log.push(op);
    return null;
  });
  const controls = createWindowControls(host);
  unregister = controls.onCloseRequested(() => saveBeforeClose(save));
  await settle();
  window.dispatchEvent(new Event(CLOSE_REQUESTED_EVENT));
  await settle();
  return log;
}

describe('closing the window', () => {
  it('commits the edits, waits for the save and then destroys the window', async () => {
    let finishSave!: () => void;
    const save = () => {
      log.push('save');
      return new Promise<void>((resolve) => (finishSave = resolve));
    };
    await closeWindowWith(save);
    expect(log).toEqual(['listen_close', 'flush', 'save']);
    finishSave();
    await settle();
    expect(log).toEqual(['listen_close', 'flush', 'save', 'destroy']);
  });

  it('destroys the window even when the save fails', async () => {
    const save = () => {
      log.push('save');
      return Promise.reject('library_too_large');
    };
    expect(await closeWindowWith(save)).toEqual(['listen_close', 'flush', 'save', 'destroy']);
  });
});

describe('unloading the page', () => {
  it('commits the edits and starts a save without waiting for it', () => {
    const save = vi.fn(() => new Promise<void>(() => {}));
    saveBeforeUnload(save);
    expect(log).toEqual(['flush']);
    expect(save).toHaveBeenCalledOnce();
  });

  it('ignores a failed save', async () => {
    const failures: unknown[] = [];
    const noteFailure = (event: PromiseRejectionEvent) => failures.push(event.reason);
    window.addEventListener('unhandledrejection', noteFailure);
    saveBeforeUnload(() => Promise.reject('network'));
    await settle();
    window.removeEventListener('unhandledrejection', noteFailure);
    expect(failures).toEqual([]);
  });
});
