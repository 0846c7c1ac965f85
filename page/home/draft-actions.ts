import { deleteDocument, duplicateDocument } from '../documents/library-operations';
import type { LibraryDocument } from '../documents/document-record';
import { hostBridge, isHostMode } from '../foundation/host-bridge';
import { messages } from '../i18n/current';
import { interpolate } from '../i18n/interpolate';
import { setOverlays } from '../shell/overlays';
import { showToast } from '../ui/toast-store';

/** Copies a draft under its title and the word for a duplicate; the list stays where it is. */
export function duplicateDraft(document: LibraryDocument): void {
  const m = messages();
  duplicateDocument(document.id, `(${m.common.duplicate.toLowerCase()})`);
  showToast(m.toasts.duplicated);
}

/** Deletes a draft and offers, for a few seconds, to put it back where it was. */
export function deleteDraft(document: LibraryDocument): void {
  const m = messages();
  const undo = deleteDocument(document.id);
  showToast(interpolate(m.drafts.deleted, { title: document.title }), {
    action: { label: m.common.undo, run: undo },
  });
}

/** Opens the export dialog for a draft. */
export function exportDraft(document: LibraryDocument): void {
  setOverlays({ exportDoc: { docId: document.id } });
}

/** Shows the data folder in the file manager; the browser preview has no folder to show. */
export function showDataFolder(): void {
  if (isHostMode) void hostBridge.openDataDir().catch(() => undefined);
  else showToast(messages().toasts.noFolder);
}
