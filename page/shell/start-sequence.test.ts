// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { BootRecord } from '../foundation/bridge-types';
import { runStartSequence, type StartSteps } from './start-sequence';

const record: BootRecord = {
  version: '2.0.0',
  platform: 'linux',
  os: 'Debian',
  arch: 'x86_64',
  data_dir: '/d',
  library_path: '/d/writer-library.json',
  open_path: null,
  centre_address: 'http://127.0.0.1:8791',
};

/** A controllable promise: the test decides when and how it settles. */
function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

function fakeSteps() {
  const log: string[] = [];
  const boot = deferred<BootRecord | null>();
  const catalog = deferred<unknown>();
  const library = deferred<void>();
  let firstRender: (() => void) | null = null;
  const steps: StartSteps = {
    applyPrefs: () => log.push('apply prefs'),
    loadBoot: () => (log.push('boot'), boot.promise),
    loadCatalog: () => (log.push('catalog'), catalog.promise),
    restoreLibrary: () => (log.push('library'), library.promise),
    setBootInfo: (value) => log.push(`boot info ${value?.os ?? 'null'}`),
    adoptCentreAddress: (address) => log.push(`centre ${address ?? 'none'}`),
    mount: () => log.push('mount'),
    afterFirstRender: (callback) => {
      log.push('wait for first render');
      firstRender = callback;
    },
    becomeInteractive: () => log.push('interactive'),
    listenForClose: () => log.push('listen for close'),
    listenForUnload: () => log.push('listen for unload'),
    openManuscript: async (path) => void log.push(`open ${path}`),
  };
  return { steps, log, boot, catalog, library, render: () => firstRender?.() };
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('the start sequence', () => {
  it('applies preferences, loads three things at once, and mounts only when all three are in', async () => {
    const fake = fakeSteps();
    const started = runStartSequence(fake.steps);
    expect(fake.log).toEqual(['apply prefs', 'boot', 'catalog', 'library']);
    fake.boot.resolve(record);
    fake.catalog.resolve(true);
    await flush();
    expect(fake.log).not.toContain('mount');
    fake.library.resolve();
    await started;
    expect(fake.log.slice(4)).toEqual([
      'boot info Debian',
      'centre http://127.0.0.1:8791',
      'mount',
      'wait for first render',
      'listen for close',
      'listen for unload',
    ]);
    fake.render();
    expect(fake.log.at(-1)).toBe('interactive');
  });

  it('starts without a boot record when the host cannot give one', async () => {
    const fake = fakeSteps();
    const started = runStartSequence(fake.steps);
    fake.boot.reject('command boot failed');
    fake.catalog.resolve(true);
    fake.library.resolve();
    await started;
    expect(fake.log).toContain('boot info null');
    expect(fake.log).toContain('centre none');
    expect(fake.log).toContain('mount');
  });

  it('opens the manuscript named on the command line last, with the library loaded', async () => {
    const fake = fakeSteps();
    const started = runStartSequence(fake.steps);
    fake.boot.resolve({ ...record, open_path: '/home/a/essay.writer' });
    fake.catalog.resolve(true);
    fake.library.resolve();
    await started;
    expect(fake.log.at(-1)).toBe('open /home/a/essay.writer');
    expect(fake.log.indexOf('library')).toBeLessThan(fake.log.indexOf('open /home/a/essay.writer'));
  });
});
