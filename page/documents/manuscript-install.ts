import { dispatchFlush } from '../shell/flush-event';
import { installManuscriptHooks } from '../shell/manuscript-hooks';
import { listenForHandedOverDocuments } from './handed-over-documents';
import { openManuscriptFile, openManuscriptPath, saveAsManuscript } from './manuscript-files';

// Loading this module puts the manuscript files in the shell's place: the path of the command
// line opens at start, the palette and the drafts screen open and save files, and documents
// handed over by later starts open in this window.
installManuscriptHooks({
  openManuscriptPath,
  openManuscriptDialog: openManuscriptFile,
  // The palette reaches Save as without passing through the editor, so the open editor is asked
  // to commit its text first, as the editor's own menu does.
  saveDocumentAs(docId) {
    dispatchFlush();
    return saveAsManuscript(docId);
  },
});
listenForHandedOverDocuments(openManuscriptPath);
