import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import { hostBridge, type HostBridge } from '../foundation/host-bridge';
import { startAutosave } from './autosave';
import { AUTOSAVE_DELAY_MS, cancelAutosave } from './autosave-timer';
import { linkDocument, putDocument, updateDocument } from './library-operations';
import { forgetAcceptedLibrary, saveLibrary, saveLibraryNow } from './library-save';
import { libraryLoaded, libraryState, saveState } from './library-stores';
import { emptyLibrary } from './library-text';
import { forgetLinkedWrites } from './linked-writes';
import { testDocument } from './test-documents';

let saveText: MockInstance<HostBridge['saveLibrary']>;
let writeLinked: MockInstance<HostBridge['writeLinked']>;
let stopAutosave: () => void;

/** A fresh start of the page: nothing remembered, the library as it was read at start. */
function startWith(...documents: ReturnType<typeof testDocument>[]): void {
  cancelAutosave();
  forgetAcceptedLibrary();
  forgetLinkedWrites();
  libraryLoaded.set(false);
  libraryState.set({ documents, activity: {} });
  libraryLoaded.set(true);
}

function writtenPaths(): string[] {
  return writeLinked.mock.calls.map(([path]) => path);
}

beforeEach(() => {
  vi.useFakeTimers({ now: Date.UTC(2025, 2, 7) });
  saveText = vi.spyOn(hostBridge, 'saveLibrary').mockResolvedValue(undefined);
  writeLinked = vi.spyOn(hostBridge, 'writeLinked').mockResolvedValue(undefined);
  vi.spyOn(console, 'error').mockImplementation(() => {});
  stopAutosave = startAutosave();
  startWith();
});

afterEach(() => {
  stopAutosave();
  cancelAutosave();
  libraryState.set(emptyLibrary);
  vi.useRealTimers();
});

describe('autosave', () => {
  it('saves once, half a second after the last change of a burst', async () => {
    startWith(testDocument());
    for (const words of [4, 5, 6]) {
      updateDocument('doc-1', { words });
      await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS - 100);
    }
    expect(saveText).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(100);
    expect(saveText).toHaveBeenCalledTimes(1);
    expect(JSON.parse(saveText.mock.calls[0][0]).documents[0].words).toBe(6);
    expect(saveState.get().state).toBe('saved');
  });

  it('waits for the first load to finish', async () => {
    libraryLoaded.set(false);
    libraryState.set({ documents: [testDocument()], activity: {} });
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS * 2);
    expect(saveText).not.toHaveBeenCalled();
  });

  it('absorbs a failure, shows it in the save state and tries again on the next change', async () => {
    startWith(testDocument());
    saveText.mockRejectedValueOnce('library_too_large');
    updateDocument('doc-1', { title: 'A' });
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(saveState.get().state).toBe('error');
    expect(console.error).toHaveBeenCalledWith('Autosave failed', 'library_too_large');
    updateDocument('doc-1', { title: 'B' });
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(saveText).toHaveBeenCalledTimes(2);
    expect(saveState.get().state).toBe('saved');
  });
});

describe('saving', () => {
  it('cancels the scheduled autosave and does not send the same library twice', async () => {
    startWith(testDocument());
    updateDocument('doc-1', { title: 'A' });
    await saveLibraryNow();
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    vi.setSystemTime(Date.now() + 60_000);
    await saveLibraryNow();
    expect(saveText).toHaveBeenCalledTimes(1);
  });

  it('rejects an explicit save that failed, with the state set to error', async () => {
    saveText.mockRejectedValueOnce('disk full');
    await expect(saveLibraryNow()).rejects.toBe('disk full');
    expect(saveState.get().state).toBe('error');
  });

  it('writes every linked file once after a start, and again only after a change', async () => {
    startWith(
      testDocument({ id: 'a', filePath: '/home/me/a.writer' }),
      testDocument({ id: 'b' }),
      testDocument({ id: 'c', filePath: '/home/me/c.writer' }),
    );
    await saveLibrary();
    expect(writtenPaths()).toEqual(['/home/me/a.writer', '/home/me/c.writer']);
    updateDocument('c', { title: 'Changed' });
    await saveLibrary();
    expect(writtenPaths()).toEqual(['/home/me/a.writer', '/home/me/c.writer', '/home/me/c.writer']);
    const file = JSON.parse(writeLinked.mock.calls[2][1]);
    expect(file).toMatchObject({ format: 'writer.manuscript', version: 2 });
    expect(file.document).toMatchObject({ id: 'c', title: 'Changed' });
    expect(file.document).not.toHaveProperty('filePath');
    expect(file.document).not.toHaveProperty('pending');
  });

  it('does not write back a file just opened or just linked', async () => {
    putDocument(testDocument({ id: 'opened', filePath: '/home/me/opened.writer' }));
    putDocument(testDocument({ id: 'saved-as' }));
    linkDocument('saved-as', '/home/me/saved-as.writer');
    await saveLibrary();
    expect(saveText).toHaveBeenCalledTimes(1);
    expect(writeLinked).not.toHaveBeenCalled();
  });

  it('writes the other linked files when one fails, and the failed one again on the next save', async () => {
    startWith(
      testDocument({ id: 'a', filePath: '/a.writer' }),
      testDocument({ id: 'b', filePath: '/b.writer' }),
    );
    writeLinked.mockRejectedValueOnce('permission denied');
    expect(await saveLibrary()).toEqual({ ok: false, error: 'permission denied' });
    expect(writtenPaths()).toEqual(['/a.writer', '/b.writer']);
    expect(saveState.get().state).toBe('error');
    // Nothing changed, but the first file is still behind its document.
    expect(await saveLibrary()).toEqual({ ok: true });
    expect(writtenPaths()).toEqual(['/a.writer', '/b.writer', '/a.writer']);
    expect(saveText).toHaveBeenCalledTimes(1);
    expect(saveState.get().state).toBe('saved');
  });

  it('saves again what a change during a save left behind', async () => {
    startWith(testDocument());
    let finishFirst: () => void = () => {};
    saveText.mockImplementationOnce(() => new Promise<void>((resolve) => (finishFirst = resolve)));
    const first = saveLibrary();
    updateDocument('doc-1', { title: 'During' });
    finishFirst();
    await first;
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(saveText).toHaveBeenCalledTimes(2);
    expect(JSON.parse(saveText.mock.calls[1][0]).documents[0].title).toBe('During');
  });
});
