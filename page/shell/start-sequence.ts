import type { BootRecord } from '../foundation/bridge-types';

/** The steps of starting the page, each a small function so the order can be tested with fakes. */
export interface StartSteps {
  applyPrefs(): void;
  /** The boot record, or null when the host could not give one. */
  loadBoot(): Promise<BootRecord | null>;
  loadCatalog(): Promise<unknown>;
  restoreLibrary(): Promise<void>;
  setBootInfo(record: BootRecord | null): void;
  /** Takes the centre address the app was started with, unless the writer has set one. */
  adoptCentreAddress(address: string | null): void;
  mount(): void;
  /** Runs the callback after the second animation frame, when the first render is on screen. */
  afterFirstRender(callback: () => void): void;
  /** Marks the page interactive and lets the splash end. */
  becomeInteractive(): void;
  listenForClose(): void;
  listenForUnload(): void;
  openManuscript(path: string): Promise<void>;
}

/**
 * Starts the page: preferences first so nothing renders in the wrong theme; then the boot record,
 * the catalog and the library together, because the first render needs all three; the centre
 * address the app was started with, before anything can show or use the preferences; then the view,
 * the splash end, the close and unload handlers, and finally the manuscript named on the
 * command line, which needs the library already loaded.
 */
export async function runStartSequence(steps: StartSteps): Promise<void> {
  steps.applyPrefs();
  const [record] = await Promise.all([
    steps.loadBoot().catch(() => null),
    steps.loadCatalog(),
    steps.restoreLibrary(),
  ]);
  steps.setBootInfo(record);
  steps.adoptCentreAddress(record?.centre_address ?? null);
  steps.mount();
  steps.afterFirstRender(steps.becomeInteractive);
  steps.listenForClose();
  steps.listenForUnload();
  if (record?.open_path) await steps.openManuscript(record.open_path);
}
