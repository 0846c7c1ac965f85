import { useState } from 'preact/hooks';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { Spinner } from '../ui/spinner';

/**
 * The PDF button of a report's title bar. It stays busy while the file is made and written, so
 * that a second press cannot start a second save dialog.
 */
export function PdfExportButton({
  i18n,
  exportPdf,
}: {
  i18n: I18n;
  exportPdf: () => Promise<unknown>;
}) {
  const [exporting, setExporting] = useState(false);
  const run = async () => {
    setExporting(true);
    try {
      await exportPdf();
    } finally {
      setExporting(false);
    }
  };
  return (
    <button
      type="button"
      class="btn secondary sm"
      disabled={exporting}
      aria-busy={exporting}
      onClick={() => void run()}
    >
      {exporting ? <Spinner /> : <Icon name="pdf" size={16} />}
      {i18n.m.report.exportPdf}
    </button>
  );
}
