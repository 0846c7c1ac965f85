import { messages } from '../i18n/current';
import { setOverlays } from '../shell/overlays';
import { navigate } from '../shell/route';
import { createDocument } from './library-operations';
import { sessionDocument } from './setup-document';
import type { SetupState } from './setup-state';

/**
 * Starts writing: creates the session's document in the current interface language, closes the
 * dialog and opens the document in the editor.
 */
export function startSession(state: SetupState): void {
  const created = createDocument(sessionDocument(state, messages()));
  setOverlays({ setup: null });
  navigate({ screen: 'editor', docId: created.id });
}
