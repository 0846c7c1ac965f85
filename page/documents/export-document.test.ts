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
import { band, testAssessment } from '../home/test-assessments';
import { setLanguage } from '../i18n/set-language';
import { toasts } from '../ui/toast-store';
import { exportDocument, type ExportFormat } from './export-document';
import { getDocument } from './library-operations';
import { libraryState } from './library-stores';
import { emptyLibrary } from './library-text';
import { loadPdfMaker, type MadePdf } from './pdf-maker';
import { testDocument } from './test-documents';

vi.mock('./pdf-maker', () => ({ loadPdfMaker: vi.fn() }));

const PDF_BYTES = new TextEncoder().encode('%PDF-1.7 test');
const makePdf = vi.fn(async () => ({ ok: true, bytes: PDF_BYTES }) as MadePdf);
let saveText: MockInstance<HostBridge['saveText']>;
let saveBytes: MockInstance<HostBridge['saveBytes']>;

const toastTexts = () => toasts.get().map((toast) => `${toast.tone}: ${toast.message}`);

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  saveText = vi.spyOn(hostBridge, 'saveText').mockResolvedValue('/home/a/Documents/Essay.txt');
  saveBytes = vi.spyOn(hostBridge, 'saveBytes').mockResolvedValue('/home/a/Documents/Essay.pdf');
  vi.mocked(loadPdfMaker).mockResolvedValue(makePdf);
  makePdf.mockClear();
  vi.spyOn(console, 'error').mockImplementation(() => {});
  toasts.set([]);
  libraryState.set({
    documents: [
      testDocument({
        title: 'Essay',
        filePath: '/home/a/linked.writer',
        assessments: [testAssessment(band(6))],
      }),
    ],
    activity: {},
  });
});

afterEach(() => {
  vi.restoreAllMocks();
  libraryState.set(emptyLibrary);
});

describe('exportDocument', () => {
  it.each([
    ['writer', 'Inkharbor Writer manuscript', (text: string) => JSON.parse(text).format],
    ['html', 'Web page (.html)', (text: string) => text.split('\n')[0]],
    ['txt', 'Plain text (.txt)', (text: string) => text.split('\n')[0]],
  ] as const)(
    'saves %s text through the save dialog and reveals it',
    async (format, label, head) => {
      expect(await exportDocument('doc-1', format)).toBe(true);
      const [kind, name, text, options] = saveText.mock.calls[0];
      expect([kind, name, options]).toEqual([
        format,
        'Essay',
        { title: 'Export a copy', label, reveal: true },
      ]);
      expect(head(text)).toBe(
        { writer: 'writer.manuscript', html: '<!doctype html>', txt: 'Essay' }[format],
      );
      expect(toastTexts()).toEqual(['info: Saved: Essay.txt']);
    },
  );

  it('leaves the link alone when exporting a .writer copy', async () => {
    await exportDocument('doc-1', 'writer');
    expect(getDocument('doc-1')?.filePath).toBe('/home/a/linked.writer');
    expect(JSON.parse(saveText.mock.calls[0][2]).document).not.toHaveProperty('filePath');
  });

  it.each([
    ['pdf', false, 'Essay'],
    ['pdf-report', true, 'Essay — Writing assessment'],
  ] as const)('saves %s bytes from the PDF maker', async (format, withAssessment, name) => {
    saveBytes.mockResolvedValue(`/home/a/${name}.pdf`);
    expect(await exportDocument('doc-1', format)).toBe(true);
    expect(makePdf).toHaveBeenCalledWith(getDocument('doc-1'), { withAssessment });
    const [kind, savedName, bytes, options] = saveBytes.mock.calls[0];
    expect([kind, savedName, options]).toEqual([
      'pdf',
      name,
      { title: 'Export a copy', label: 'PDF', reveal: true },
    ]);
    expect(new TextDecoder().decode(bytes)).toBe('%PDF-1.7 test');
    expect(toastTexts()).toEqual([`info: Saved: ${name}.pdf`]);
  });

  it('asks the PDF maker for the assessment a report names', async () => {
    expect(await exportDocument('doc-1', 'pdf-report', { assessmentId: 'older' })).toBe(true);
    expect(makePdf).toHaveBeenCalledWith(getDocument('doc-1'), {
      withAssessment: true,
      assessmentId: 'older',
    });
  });

  it('answers false without a message when the dialog is cancelled', async () => {
    saveText.mockResolvedValue(null);
    expect(await exportDocument('doc-1', 'txt')).toBe(false);
    expect(toastTexts()).toEqual([]);
  });

  it.each<[string, ExportFormat, () => void]>([
    ['the host refuses the file', 'html', () => saveText.mockRejectedValue('Permission denied')],
    [
      'the PDF maker cannot load',
      'pdf',
      () => vi.mocked(loadPdfMaker).mockRejectedValue(new Error('offline')),
    ],
    [
      'the PDF cannot be made',
      'pdf-report',
      () => makePdf.mockRejectedValueOnce(new Error('font')),
    ],
  ])('answers false and says so when %s', async (_case, format, fail) => {
    fail();
    expect(await exportDocument('doc-1', format)).toBe(false);
    expect(toastTexts()).toEqual(['error: Could not export. Try another folder.']);
    expect(console.error).toHaveBeenCalledWith('Export failed', expect.anything());
  });

  it('answers false for a document that is not in the library', async () => {
    expect(await exportDocument('gone', 'txt')).toBe(false);
    expect(saveText).not.toHaveBeenCalled();
  });
});
