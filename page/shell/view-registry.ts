import type { ScreenName } from './route';
import type { DocumentOverlay, SetupSeed } from './overlays';
import { lazyView, readyView, type LazyView, type ViewModule } from './lazy-module';

/** What every screen receives: the route's fields; everything else it reads from the stores. */
export interface ScreenProps {
  docId?: string;
  assessmentId?: string;
}

/** What every dialog receives: its overlay value, which is never null while it is shown. */
export interface OverlayProps<V> {
  value: V;
}

/*
 * Screens and dialogs join the shell by file name alone, so a feature adds its file and nothing
 * here changes: `<name>.screen.tsx` for a screen and `<name>.overlay.tsx` for a dialog, in any
 * feature folder, with the view as default export. The lists below decide which arrive with the
 * page and which are fetched on first use.
 */
const screensWithPage = import.meta.glob<ViewModule<ScreenProps>>(
  '../*/{home,drafts,templates}.screen.tsx',
  { eager: true },
);
const screensOnFirstUse = import.meta.glob<ViewModule<ScreenProps>>(
  '../*/{mistakes,settings,about,editor,report,paper}.screen.tsx',
);
const overlaysWithPage = import.meta.glob<ViewModule<OverlayProps<never>>>(
  '../*/{setup,exportDoc}.overlay.tsx',
  { eager: true },
);
const overlaysOnFirstUse = import.meta.glob<ViewModule<OverlayProps<never>>>(
  '../*/assess.overlay.tsx',
);

/** The name a view file gives: "../settings/about.screen.tsx" names "about". */
function viewName(path: string): string {
  const file = path.slice(path.lastIndexOf('/') + 1);
  return file.slice(0, file.indexOf('.'));
}

function collect<P>(
  eager: Record<string, ViewModule<P>>,
  lazy: Record<string, () => Promise<ViewModule<P>>>,
): ReadonlyMap<string, LazyView<P>> {
  const views = new Map<string, LazyView<P>>();
  for (const [path, module] of Object.entries(eager)) views.set(viewName(path), readyView(module));
  for (const [path, load] of Object.entries(lazy)) views.set(viewName(path), lazyView(load));
  return views;
}

const screens = collect(screensWithPage, screensOnFirstUse);
const overlays = collect(overlaysWithPage, overlaysOnFirstUse);

/** The screen's view, or null for a screen no feature provides (yet). */
export function screenView(name: ScreenName | string): LazyView<ScreenProps> | null {
  return screens.get(name) ?? null;
}

export type OverlayName = 'setup' | 'assess' | 'exportDoc';

export interface OverlayValues {
  setup: SetupSeed;
  assess: DocumentOverlay;
  exportDoc: DocumentOverlay;
}

/** The dialog's view, or null while no feature provides it. */
export function overlayView<N extends OverlayName>(
  name: N,
): LazyView<OverlayProps<OverlayValues[N]>> | null {
  return (overlays.get(name) as LazyView<OverlayProps<OverlayValues[N]>> | undefined) ?? null;
}
