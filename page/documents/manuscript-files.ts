import { hostBridge, type ManuscriptRead } from '../foundation/host-bridge';
import { messages } from '../i18n/current';
import { interpolate } from '../i18n/interpolate';
import { dispatchFlush } from '../shell/flush-event';
import { navigate } from '../shell/route';
import { showToast } from '../ui/toast-store';
import { afterSplash } from './after-splash';
import { getDocument, linkDocument, putDocument } from './library-operations';
import { rememberLinkedWrite } from './linked-writes';
import { manuscriptText } from './manuscript-text';
import { isFullPath, readManuscript } from './read-manuscript';
import { fileNameOf, settle, type Settled } from './settle';

type Opened = Settled<{ readonly id: string; readonly path: string }>;

// An open editor first commits what the writer typed, so opening a file linked to the document
// on screen replaces the committed text rather than being overwritten by it afterwards.
function putIntoLibrary(file: ManuscriptRead): Opened {
  const reading = readManuscript(file.text, file.path);
  if (!reading.ok) return { ok: false, error: reading.error };
  dispatchFlush();
  putDocument(reading.document);
  navigate({ screen: 'editor', docId: reading.document.id });
  return { ok: true, value: { id: reading.document.id, path: file.path } };
}

async function reportOpenFailure(error: unknown): Promise<void> {
  console.error('The manuscript could not be opened', error);
  await afterSplash();
  showToast(messages().toasts.openFailed, { tone: 'error' });
}

/**
 * "Open .writer file": the writer chooses a manuscript in the open dialog, and it joins the
 * library (replacing the document linked to the same file) and opens in the editor.
 */
export async function openManuscriptFile(): Promise<void> {
  const { exportDialog } = messages();
  const chosen = await settle(() =>
    hostBridge.openWriter({ title: exportDialog.openTitle, label: exportDialog.fileLabel }),
  );
  if (!chosen.ok) return reportOpenFailure(chosen.error);
  if (chosen.value === null) return;
  const opened = putIntoLibrary(chosen.value);
  if (!opened.ok) return reportOpenFailure(opened.error);
  showToast(interpolate(messages().toasts.opened, { file: fileNameOf(opened.value.path) }));
}

/**
 * Opens the manuscript at a path the desktop gave: on the command line of this start, or handed
 * over by a later start. The writer chose the file outside the app, so no toast repeats it.
 */
export async function openManuscriptPath(path: string): Promise<void> {
  const read = await settle(() => hostBridge.readWriter(path));
  const opened = read.ok ? putIntoLibrary(read.value) : read;
  if (!opened.ok) await reportOpenFailure(opened.error);
}

/**
 * Save as: writes the document to a manuscript file the writer chooses and links it there, so
 * every later change is written to that file too. A refusal leaves the document as it was.
 */
export async function saveAsManuscript(docId: string): Promise<void> {
  const document = getDocument(docId);
  if (!document) return;
  const { exportDialog, toasts } = messages();
  const saved = await settle(() =>
    hostBridge.saveText('writer', document.title, manuscriptText(document), {
      title: exportDialog.saveAsTitle,
      label: exportDialog.fileLabel,
      reveal: false,
    }),
  );
  if (!saved.ok) {
    console.error('Save as failed', saved.error);
    showToast(toasts.saveFailed, { tone: 'error' });
    return;
  }
  const path = saved.value;
  if (path === null) return;
  if (isFullPath(path)) {
    linkDocument(docId, path);
    // The file holds the document as it was when the dialog opened; a change that arrived
    // while the dialog was open (a finished assessment) is still due to be written.
    rememberLinkedWrite(docId, document.updatedAt);
  }
  showToast(interpolate(toasts.linked, { file: fileNameOf(path) }));
}
