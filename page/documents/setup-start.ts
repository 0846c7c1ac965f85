import { messages } from '../i18n/current';
import { setOverlays } from '../shell/overlays';
import { navigate } from '../shell/route';
import type { LibraryDocument } from './document-record';
import { createDocument } from './library-operations';
import { createPaper } from './paper-operations';
import { fieldNumber, paperSetup, sessionDocument } from './setup-document';
import type { SetupState } from './setup-state';

// A single task written under exam conditions is a paper of one task: the same clock on the
// wall, the same help held back until it ends.
function createSession(state: SetupState): LibraryDocument {
  const m = messages();
  if (state.paper) {
    const { paper, tasks } = paperSetup(state, m);
    return createPaper(paper, tasks)[0];
  }
  const fields = sessionDocument(state, m);
  if (!state.conditions) return createDocument(fields);
  const paper = {
    exam: state.exam,
    title: fields.title,
    minutes: fieldNumber(state.limit),
    conditions: true,
  };
  return createPaper(paper, [fields])[0];
}

/**
 * Starts writing: creates the session's document (or the paper's, opening on its first task) in
 * the current interface language, closes the dialog and opens the document in the editor.
 */
export function startSession(state: SetupState): void {
  const created = createSession(state);
  setOverlays({ setup: null });
  navigate({ screen: 'editor', docId: created.id });
}
