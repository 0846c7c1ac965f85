import { render } from 'preact';
import { adoptStartCentreAddress } from '../assessment/start-centre-address';
import { bootInfo } from '../foundation/boot-info';
import { hostBridge } from '../foundation/host-bridge';
import { windowControls } from '../foundation/window-controls';
import { setLanguage } from '../i18n/set-language';
import { applyPrefs, prefsStore } from '../settings/prefs-store';
import { followDesktopColourScheme } from '../settings/theme';
import { saveBeforeClose, saveBeforeUnload } from './close-flow';
import { libraryHooks } from './library-hooks';
import { manuscriptHooks } from './manuscript-hooks';
import { RootView } from './root-view';
import { endSplashWhenDue } from './splash-end';
import { runStartSequence, type StartSteps } from './start-sequence';
// Loading the library installs its operations in the hooks, so the start sequence restores the
// real library and the close flow saves it.
import '../documents/library-install';
// Loading the assessment jobs installs them in the hooks, so the root view resumes the requests
// an earlier run left pending and the ready toast knows which jobs run in the background.
import '../assessment/assessment-install';
// The manuscript files install their operations in the hooks the same way, so the start opens
// the path given on the command line and later starts can hand over theirs.
import '../documents/manuscript-install';

/** Runs the callback after the second animation frame, when the first render is on screen. */
function afterSecondFrame(callback: () => void): void {
  requestAnimationFrame(() => requestAnimationFrame(callback));
}

function mountRoot(): void {
  const root = document.getElementById('root');
  if (root) render(<RootView />, root);
}

// The library is read through the hooks at the moment of saving, so a library installed after
// start is the one that is saved.
const saveNow = () => libraryHooks.saveLibraryNow();

const pageSteps: StartSteps = {
  applyPrefs() {
    applyPrefs();
    followDesktopColourScheme();
  },
  loadBoot: () => hostBridge.boot(),
  loadCatalog: () => setLanguage(prefsStore.get().lang),
  restoreLibrary: () => libraryHooks.restoreLibrary(),
  setBootInfo: (record) => bootInfo.set(record),
  adoptCentreAddress: adoptStartCentreAddress,
  mount: mountRoot,
  afterFirstRender: afterSecondFrame,
  becomeInteractive() {
    performance.mark('writer:interactive');
    void endSplashWhenDue();
  },
  listenForClose() {
    windowControls.onCloseRequested(() => saveBeforeClose(saveNow));
  },
  listenForUnload() {
    window.addEventListener('beforeunload', () => saveBeforeUnload(saveNow));
  },
  openManuscript: (path) => manuscriptHooks.openManuscriptPath(path),
};

/** Starts the page in the real document. */
export function startPage(): Promise<void> {
  return runStartSequence(pageSteps);
}
