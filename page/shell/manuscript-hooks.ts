/**
 * Manuscript files as the shell reaches them: opening the file named on the command line, the
 * palette's "Open" and "Save as". The manuscript module installs its operations with
 * `installManuscriptHooks`; until it exists these do nothing, because there is no library to put
 * an opened document into.
 */
export interface ManuscriptHooks {
  /** Opens the manuscript at `path` in the editor, or shows why it could not. */
  openManuscriptPath(path: string): Promise<void>;
  /** Asks for a manuscript file through the open dialog and opens it. */
  openManuscriptDialog(): Promise<void>;
  /** Saves the document as a manuscript file through the save dialog. */
  saveDocumentAs(docId: string): Promise<void>;
}

export const manuscriptHooks: ManuscriptHooks = {
  openManuscriptPath: async () => {},
  openManuscriptDialog: async () => {},
  saveDocumentAs: async () => {},
};

export function installManuscriptHooks(hooks: Partial<ManuscriptHooks>): void {
  Object.assign(manuscriptHooks, hooks);
}
