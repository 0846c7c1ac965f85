import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { act } from 'preact/test-utils';
import { band, testAssessment } from '../home/test-assessments';
import { setLanguage } from '../i18n/set-language';
import { FLUSH_EVENT } from '../shell/flush-event';
import { closedOverlays, overlays } from '../shell/overlays';
import { click, mount, pressKey, pressMouse, unmountAll } from '../ui/test-support';
import { exportDocument } from './export-document';
import ExportDialog from './exportDoc.overlay';
import { libraryState } from './library-stores';
import { emptyLibrary } from './library-text';
import { testDocument } from './test-documents';

vi.mock('./export-document', async (original) => ({
  ...(await original<typeof import('./export-document')>()),
  exportDocument: vi.fn(),
}));

const dialog = () => document.querySelector<HTMLElement>('.export-dialog');
const rows = () => [...dialog()!.querySelectorAll<HTMLButtonElement>('.export-row')];
const row = (format: string) =>
  dialog()!.querySelector<HTMLButtonElement>(`[data-format="${format}"]`)!;
const closeButton = () => dialog()!.querySelector<HTMLButtonElement>('.dialog-head .icon-btn')!;

function withDocument(assessed: boolean): void {
  libraryState.set({
    documents: [testDocument({ assessments: assessed ? [testAssessment(band(6))] : [] })],
    activity: {},
  });
}

/** An export that waits until the test lets it finish. */
function pendingExport() {
  let finish: (written: boolean) => void = () => {};
  vi.mocked(exportDocument).mockImplementation(
    () => new Promise<boolean>((resolve) => (finish = resolve)),
  );
  return async (written: boolean) => {
    await act(async () => finish(written));
  };
}

function open(): void {
  overlays.set({ ...closedOverlays, exportDoc: { docId: 'doc-1' } });
  mount(<ExportDialog value={{ docId: 'doc-1' }} />);
}

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  vi.mocked(exportDocument).mockReset();
  withDocument(true);
});

afterEach(() => {
  unmountAll();
  libraryState.set(emptyLibrary);
  overlays.set(closedOverlays);
});

describe('the export dialog', () => {
  it('offers the five formats in order with their names and details', () => {
    open();
    expect(dialog()?.querySelector('.dialog-title')?.textContent).toBe('Export');
    expect(rows().map((button) => button.dataset.format)).toEqual([
      'pdf',
      'pdf-report',
      'writer',
      'html',
      'txt',
    ]);
    expect(row('txt').textContent).toBe('Plain text (.txt)Just the words, for any app');
  });

  it('leaves out the report for a document that was never assessed', () => {
    withDocument(false);
    open();
    expect(rows().map((button) => button.dataset.format)).toEqual(['pdf', 'writer', 'html', 'txt']);
  });

  it('commits the editor, exports, and closes once a file was written', async () => {
    const finish = pendingExport();
    const flushed = vi.fn();
    window.addEventListener(FLUSH_EVENT, flushed);
    open();
    click(row('html'));
    window.removeEventListener(FLUSH_EVENT, flushed);
    expect(flushed).toHaveBeenCalledTimes(1);
    expect(exportDocument).toHaveBeenCalledWith('doc-1', 'html');
    await finish(true);
    expect(overlays.get().exportDoc).toBeNull();
  });

  it('stays open after a cancel or a failure, ready for another try', async () => {
    const finish = pendingExport();
    open();
    click(row('pdf'));
    await finish(false);
    expect(overlays.get().exportDoc).toEqual({ docId: 'doc-1' });
    expect(rows().every((button) => !button.disabled)).toBe(true);
    expect(dialog()!.querySelector('.spinner')).toBeNull();
  });

  it('while busy disables every row, spins on the chosen one and cannot be closed', async () => {
    const finish = pendingExport();
    open();
    click(row('writer'));
    expect(rows().every((button) => button.disabled)).toBe(true);
    expect(row('writer').querySelector('.spinner')).not.toBeNull();
    expect(row('pdf').querySelector('.spinner')).toBeNull();
    click(row('txt'));
    expect(exportDocument).toHaveBeenCalledTimes(1);

    closeButton().click();
    pressKey('Escape');
    pressMouse(document.querySelector('.dialog-backdrop')!);
    expect(overlays.get().exportDoc).toEqual({ docId: 'doc-1' });
    await finish(false);
    pressKey('Escape');
    expect(overlays.get().exportDoc).toBeNull();
  });

  it('closes when its document is deleted', () => {
    open();
    act(() => libraryState.set(emptyLibrary));
    expect(overlays.get().exportDoc).toBeNull();
  });
});
