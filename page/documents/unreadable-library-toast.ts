import { hostBridge, isHostMode } from '../foundation/host-bridge';
import { catalogStore } from '../i18n/catalog-store';
import { messages } from '../i18n/current';
import { interpolate } from '../i18n/interpolate';
import { showToast } from '../ui/toast-store';

// The longest delay a browser timer takes; the message stays until the writer dismisses it.
const LASTING_TOAST_MS = 2 ** 31 - 1;

function showDataFolder(): void {
  if (isHostMode) void hostBridge.openDataDir().catch(() => undefined);
  else showToast(messages().toasts.noFolder);
}

function whenCatalogLoaded(run: () => void): void {
  if (catalogStore.get() !== null) {
    run();
    return;
  }
  const stop = catalogStore.subscribe(() => {
    if (catalogStore.get() === null) return;
    stop();
    run();
  });
}

/**
 * Tells the writer that the library could not be read and, when a copy was really kept, the
 * name it was kept under in the data folder. The library is read while the first catalog is
 * still loading, so the message waits for it.
 */
export function announceUnreadableLibrary(keptAs: string | null): void {
  whenCatalogLoaded(() => {
    const { toasts } = messages();
    const message =
      keptAs === null
        ? toasts.libraryUnreadable
        : interpolate(toasts.libraryKeptAside, { file: keptAs });
    showToast(message, {
      tone: 'error',
      ms: LASTING_TOAST_MS,
      action: { label: toasts.showFolder, run: showDataFolder },
    });
  });
}
