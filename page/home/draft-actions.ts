import { deleteDocument, duplicateDocument } from '../documents/library-operations';
import type { LibraryDocument } from '../documents/document-record';
import { hostBridge, isHostMode } from '../foundation/host-bridge';
import { messages } from '../i18n/current';
import { interpolate } from '../i18n/interpolate';
import { setOverlays } from '../shell/overlays';
import { focusQuietly } from '../ui/focusables';
import { focusScreenStart } from '../ui/screen-focus';
import { showToast } from '../ui/toast-store';

/** Copies a draft under its title and the word for a duplicate; the list stays where it is. */
export function duplicateDraft(document: LibraryDocument): void {
  const m = messages();
  duplicateDocument(document.id, `(${m.common.duplicate.toLowerCase()})`);
  showToast(m.toasts.duplicated);
}

/** The row of a draft in the list on screen, found by its id without building a selector. */
function draftRow(docId: string): HTMLElement | undefined {
  const rows = window.document.querySelectorAll<HTMLElement>('.draft-row');
  return [...rows].find((row) => row.dataset.docId === docId);
}

/** The id of the row the focus moves to when a row goes: the next one, else the one before. */
function neighbourRowId(docId: string): string | null {
  const row = draftRow(docId);
  const neighbour = row?.nextElementSibling ?? row?.previousElementSibling;
  return neighbour instanceof HTMLElement ? (neighbour.dataset.docId ?? null) : null;
}

// Once the list has been drawn without the deleted row, its neighbour takes the focus; with no
// row left, the screen's heading does, so the keyboard never falls back to the page's body.
function focusRowLater(docId: string | null): void {
  setTimeout(() => {
    const open = docId ? draftRow(docId)?.querySelector<HTMLElement>('.draft-open') : null;
    if (open) focusQuietly(open);
    else focusScreenStart();
  }, 0);
}

/** Deletes a draft and offers, for a few seconds, to put it back where it was. */
export function deleteDraft(document: LibraryDocument): void {
  const m = messages();
  const neighbour = neighbourRowId(document.id);
  const undo = deleteDocument(document.id);
  focusRowLater(neighbour);
  showToast(interpolate(m.drafts.deleted, { title: document.title }), {
    action: {
      label: m.common.undo,
      run: () => {
        undo();
        focusRowLater(document.id);
      },
    },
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
