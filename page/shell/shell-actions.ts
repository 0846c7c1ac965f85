import { setOverlays } from './overlays';
import { navigate, type ScreenName } from './route';
import { manuscriptHooks } from './manuscript-hooks';
import { timerHooks } from './timer-hooks';
import type { PaletteActions } from './palette-entries';
import { toggleTheme } from '../settings/theme';

/** Opens the setup dialog with an empty seed. */
export function openNewSession(): void {
  setOverlays({ setup: {} });
}

/** Opens or closes the command palette. */
export function toggleCommandPalette(open: boolean): void {
  setOverlays({ commands: open });
}

function toggleTimer(): void {
  if (timerHooks.isTimerRunning()) timerHooks.pauseTimer();
  else timerHooks.startTimer();
}

/** The palette's commands, acting on the shell's stores and the installed features. */
export const paletteActions: PaletteActions = {
  newSession: openNewSession,
  assess: (docId) => setOverlays({ assess: { docId } }),
  toggleTimer,
  saveAs: (docId) => void manuscriptHooks.saveDocumentAs(docId),
  exportDocument: (docId) => setOverlays({ exportDoc: { docId } }),
  openFile: () => void manuscriptHooks.openManuscriptDialog(),
  toggleTheme,
  goTo: (screen: ScreenName) => navigate({ screen }),
};
