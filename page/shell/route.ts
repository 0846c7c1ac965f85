import { createStore } from '../foundation/store';

/** The screens the shell knows; any other value shows the sidebar layout with an empty main area. */
export type ScreenName =
  | 'home'
  | 'drafts'
  | 'mistakes'
  | 'templates'
  | 'settings'
  | 'about'
  | 'editor'
  | 'report'
  | 'paper';

/**
 * Where the user is. `docId` belongs to `editor`, `report` and `paper` (any task of the paper),
 * `assessmentId` to `report`.
 */
export interface Route {
  readonly screen: ScreenName | (string & {});
  readonly docId?: string;
  readonly assessmentId?: string;
}

/** Not persisted: every start begins at home. */
export const route = createStore<Route>({ screen: 'home' });

/** Replaces the whole route. There is no history: screens offer their own way back. */
export function navigate(next: Route): void {
  route.set(next);
}

/** The document the user has open: the route's document on the editor and report screens. */
export function openDocumentId(current: Route): string | null {
  if (current.screen !== 'editor' && current.screen !== 'report') return null;
  return current.docId ?? null;
}
