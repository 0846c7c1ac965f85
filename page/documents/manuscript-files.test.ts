import {
  afterEach,
  beforeAll,
  beforeEach,
  describe,
  expect,
  it,
  vi,
  type MockInstance,
} from 'vitest';
import { hostBridge, type HostBridge } from '../foundation/host-bridge';
import { setLanguage } from '../i18n/set-language';
import { route } from '../shell/route';
import { toasts } from '../ui/toast-store';
import type { LibraryDocument } from './document-record';
import { getDocument, updateDocument } from './library-operations';
import { forgetAcceptedLibrary, saveLibrary } from './library-save';
import { libraryState } from './library-stores';
import { emptyLibrary } from './library-text';
import { forgetLinkedWrites } from './linked-writes';
import { openManuscriptFile, openManuscriptPath, saveAsManuscript } from './manuscript-files';
import { manuscriptText } from './manuscript-text';
import { testDocument } from './test-documents';

const PATH = '/home/a/Essays/Cities.writer';
let writeLinked: MockInstance<HostBridge['writeLinked']>;

const fileText = (fields: Partial<LibraryDocument> = {}) =>
  manuscriptText(testDocument({ id: 'in-file', title: 'Cities', ...fields }));

function startWith(...documents: LibraryDocument[]): void {
  forgetAcceptedLibrary();
  forgetLinkedWrites();
  libraryState.set({ documents, activity: {} });
}

const toastTexts = () => toasts.get().map((toast) => `${toast.tone}: ${toast.message}`);
const titles = () => libraryState.get().documents.map((document) => document.title);
const linkedPaths = () => writeLinked.mock.calls.map(([path]) => path);

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  vi.useFakeTimers({ now: Date.UTC(2025, 2, 7, 12) });
  vi.spyOn(hostBridge, 'saveLibrary').mockResolvedValue(undefined);
  writeLinked = vi.spyOn(hostBridge, 'writeLinked').mockResolvedValue(undefined);
  vi.spyOn(console, 'error').mockImplementation(() => {});
  toasts.set([]);
  route.set({ screen: 'drafts' });
  startWith(testDocument({ id: 'kept', title: 'Kept' }));
});

afterEach(() => {
  vi.restoreAllMocks();
  libraryState.set(emptyLibrary);
  vi.useRealTimers();
});

describe('opening a manuscript file', () => {
  it('puts the chosen file first, opens it in the editor and says so', async () => {
    const openWriter = vi
      .spyOn(hostBridge, 'openWriter')
      .mockResolvedValue({ path: PATH, text: fileText() });
    await openManuscriptFile();
    expect(openWriter).toHaveBeenCalledWith({
      title: 'Open an Inkharbor Writer file',
      label: 'Inkharbor Writer manuscript',
    });
    const [opened] = libraryState.get().documents;
    expect(titles()).toEqual(['Cities', 'Kept']);
    expect(opened.filePath).toBe(PATH);
    expect(route.get()).toEqual({ screen: 'editor', docId: opened.id });
    expect(toastTexts()).toEqual(['info: Opened Cities.writer']);
  });

  it('does nothing when the dialog is cancelled', async () => {
    vi.spyOn(hostBridge, 'openWriter').mockResolvedValue(null);
    await openManuscriptFile();
    expect(titles()).toEqual(['Kept']);
    expect(route.get()).toEqual({ screen: 'drafts' });
    expect(toastTexts()).toEqual([]);
  });

  it.each([
    ['a library file', { path: PATH, text: '{"format": "writer.library", "document": {}}' }],
    ['text that is not JSON', { path: PATH, text: 'Dear diary' }],
  ])('refuses %s and leaves the library as it was', async (_case, file) => {
    vi.spyOn(hostBridge, 'openWriter').mockResolvedValue(file);
    await openManuscriptFile();
    expect(titles()).toEqual(['Kept']);
    expect(route.get()).toEqual({ screen: 'drafts' });
    expect(toastTexts()).toEqual(['error: That file isn’t an Inkharbor Writer manuscript.']);
    expect(console.error).toHaveBeenCalledWith(
      'The manuscript could not be opened',
      'not_a_manuscript',
    );
  });

  it('tells the writer when the host could not read the file', async () => {
    vi.spyOn(hostBridge, 'openWriter').mockRejectedValue('file_too_large');
    await openManuscriptFile();
    expect(toastTexts()).toEqual(['error: That file isn’t an Inkharbor Writer manuscript.']);
    expect(console.error).toHaveBeenCalledWith(
      'The manuscript could not be opened',
      'file_too_large',
    );
  });

  it('updates the one linked document when the same file is opened again', async () => {
    const openWriter = vi.spyOn(hostBridge, 'openWriter');
    openWriter.mockResolvedValueOnce({ path: PATH, text: fileText() });
    await openManuscriptFile();
    const firstId = libraryState.get().documents[0].id;
    vi.advanceTimersByTime(5_000);
    openWriter.mockResolvedValueOnce({ path: PATH, text: fileText({ title: 'Cities, again' }) });
    await openManuscriptFile();
    expect(titles()).toEqual(['Cities, again', 'Kept']);
    expect(libraryState.get().documents[0].id).toBe(firstId);
  });

  it('writes the opened file back only after the document changes', async () => {
    vi.spyOn(hostBridge, 'openWriter').mockResolvedValue({ path: PATH, text: fileText() });
    await openManuscriptFile();
    await saveLibrary();
    expect(linkedPaths()).toEqual([]);
    vi.advanceTimersByTime(1_000);
    updateDocument(libraryState.get().documents[0].id, { content: '<p>Changed.</p>' });
    await saveLibrary();
    expect(linkedPaths()).toEqual([PATH]);
    expect(JSON.parse(writeLinked.mock.calls[0][1]).document.content).toBe('<p>Changed.</p>');
  });
});

describe('opening the path given at start', () => {
  it('opens the file in the editor without a toast', async () => {
    const readWriter = vi
      .spyOn(hostBridge, 'readWriter')
      .mockResolvedValue({ path: PATH, text: fileText() });
    await openManuscriptPath(PATH);
    expect(readWriter).toHaveBeenCalledWith(PATH);
    expect(titles()).toEqual(['Cities', 'Kept']);
    expect(route.get()).toMatchObject({ screen: 'editor' });
    expect(toastTexts()).toEqual([]);
  });

  it('keeps the open-failed toast until the splash is gone, so it is seen', async () => {
    vi.spyOn(hostBridge, 'readWriter').mockRejectedValue('No such file or directory');
    document.documentElement.classList.add('splashing');
    const opening = openManuscriptPath(PATH);
    await vi.advanceTimersByTimeAsync(1_000);
    expect(toastTexts()).toEqual([]);
    document.documentElement.classList.remove('splashing');
    await opening;
    expect(toastTexts()).toEqual(['error: That file isn’t an Inkharbor Writer manuscript.']);
  });

  it('shows the open-failed toast when the file cannot be read', async () => {
    vi.spyOn(hostBridge, 'readWriter').mockRejectedValue('No such file or directory');
    await openManuscriptPath(PATH);
    expect(titles()).toEqual(['Kept']);
    expect(toastTexts()).toEqual(['error: That file isn’t an Inkharbor Writer manuscript.']);
  });
});

describe('Save as', () => {
  let saveText: MockInstance<HostBridge['saveText']>;

  beforeEach(() => {
    saveText = vi.spyOn(hostBridge, 'saveText');
  });

  it('writes the manuscript through the save dialog and links the document to the file', async () => {
    saveText.mockResolvedValue(PATH);
    await saveAsManuscript('kept');
    const [kind, name, text, options] = saveText.mock.calls[0];
    expect([kind, name, options]).toEqual([
      'writer',
      'Kept',
      { title: 'Save draft as', label: 'Inkharbor Writer manuscript', reveal: false },
    ]);
    expect(JSON.parse(text).document.id).toBe('kept');
    expect(getDocument('kept')?.filePath).toBe(PATH);
    expect(toastTexts()).toEqual(['info: Linked to Cities.writer']);
    // The file was just written; it is written again only after an edit.
    await saveLibrary();
    expect(linkedPaths()).toEqual([]);
    vi.advanceTimersByTime(1_000);
    updateDocument('kept', { title: 'Kept, edited' });
    await saveLibrary();
    expect(linkedPaths()).toEqual([PATH]);
  });

  it('moves the link to the new file', async () => {
    startWith(testDocument({ id: 'kept', filePath: '/home/a/old.writer' }));
    saveText.mockResolvedValue('/home/a/new.writer');
    await saveAsManuscript('kept');
    expect(getDocument('kept')?.filePath).toBe('/home/a/new.writer');
  });

  it('writes a change that arrived while the dialog was open', async () => {
    saveText.mockImplementation(async () => {
      vi.advanceTimersByTime(1_000);
      updateDocument('kept', { notes: 'added meanwhile' });
      return PATH;
    });
    await saveAsManuscript('kept');
    await saveLibrary();
    expect(linkedPaths()).toEqual([PATH]);
    expect(JSON.parse(writeLinked.mock.calls[0][1]).document.notes).toBe('added meanwhile');
  });

  it.each([
    ['is cancelled', null, []],
    ['answers a bare file name', 'Kept.writer', ['info: Linked to Kept.writer']],
  ])('leaves the document unlinked when the dialog %s', async (_case, answer, shown) => {
    saveText.mockResolvedValue(answer);
    await saveAsManuscript('kept');
    expect(getDocument('kept')).not.toHaveProperty('filePath');
    expect(toastTexts()).toEqual(shown);
  });

  it('keeps the document unlinked and says so when the file cannot be written', async () => {
    saveText.mockRejectedValue('Permission denied');
    await saveAsManuscript('kept');
    expect(getDocument('kept')).not.toHaveProperty('filePath');
    expect(toastTexts()).toEqual(['error: Couldn’t save. Your text is still here — try Save as.']);
    expect(console.error).toHaveBeenCalledWith('Save as failed', 'Permission denied');
  });

  it('does nothing for a document that is not in the library', async () => {
    await saveAsManuscript('gone');
    expect(saveText).not.toHaveBeenCalled();
  });
});
