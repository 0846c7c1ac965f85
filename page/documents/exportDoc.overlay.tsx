import { useEffect, useRef, useState } from 'preact/hooks';
import { useStore } from '../foundation/use-store';
import type { Catalog } from '../i18n/catalog-types';
import { useI18n } from '../i18n/use-i18n';
import { dispatchFlush } from '../shell/flush-event';
import { setOverlays, type DocumentOverlay } from '../shell/overlays';
import type { OverlayProps } from '../shell/view-registry';
import { Dialog } from '../ui/dialog';
import { DialogHead } from '../ui/dialog-head';
import { Icon } from '../ui/icon';
import { Spinner } from '../ui/spinner';
import type { LibraryDocument } from './document-record';
import { exportDocument, exportFormats, type ExportFormat } from './export-document';
import { libraryState } from './library-stores';
import './export-dialog.css';

interface FormatRow {
  readonly format: ExportFormat;
  readonly icon: string;
  readonly name: string;
  readonly detail: string;
}

function formatRow(format: ExportFormat, m: Catalog): FormatRow {
  const texts = m.exportDialog;
  switch (format) {
    case 'pdf':
      return { format, icon: 'pdf', name: texts.pdf, detail: texts.pdfDetail };
    case 'pdf-report':
      return { format, icon: 'sparkle', name: texts.pdfReport, detail: texts.pdfReportDetail };
    case 'writer':
      return { format, icon: 'save', name: texts.writer, detail: texts.writerDetail };
    case 'html':
      return { format, icon: 'code', name: texts.html, detail: texts.htmlDetail };
    case 'txt':
      return { format, icon: 'file', name: texts.txt, detail: texts.txtDetail };
  }
}

/** The formats offered for a document: a report only once it has been assessed. */
function rowsFor(document: LibraryDocument, m: Catalog): FormatRow[] {
  return exportFormats
    .filter((format) => format !== 'pdf-report' || document.assessments.length > 0)
    .map((format) => formatRow(format, m));
}

const close = () => setOverlays({ exportDoc: null });

function ExportRow({
  row,
  busy,
  onChoose,
}: {
  row: FormatRow;
  busy: ExportFormat | null;
  onChoose: (format: ExportFormat) => void;
}) {
  const working = busy === row.format;
  return (
    <li>
      <button
        type="button"
        class={working ? 'export-row busy' : 'export-row'}
        data-format={row.format}
        disabled={busy !== null}
        aria-busy={working}
        onClick={() => onChoose(row.format)}
      >
        <span class="export-row-icon">
          <Icon name={row.icon} size={20} />
        </span>
        <span class="export-row-text">
          <span class="export-row-name">{row.name}</span>
          <span class="export-row-detail">{row.detail}</span>
        </span>
        {working ? (
          <Spinner class="export-row-end" />
        ) : (
          <Icon name="arrowRight" class="export-row-end" />
        )}
      </button>
    </li>
  );
}

/**
 * "Export": one row per kind of copy. Choosing one commits the open editor's text, then saves
 * the copy through the save dialog; the dialog closes once a file was written and stays open
 * after a cancel or a failure, so the writer can try another format or folder. While a copy is
 * being made nothing else can be chosen and the dialog cannot be closed.
 */
export default function ExportDialog({ value }: OverlayProps<DocumentOverlay>) {
  const { m } = useI18n();
  const document = useStore(libraryState, (library) =>
    library.documents.find((candidate) => candidate.id === value.docId),
  );
  const [busy, setBusy] = useState<ExportFormat | null>(null);
  // The state arrives with the next render; a second press before it must not start a second
  // export.
  const working = useRef(false);

  // A document deleted while the dialog is open has nothing left to export.
  const hadDocument = useRef(false);
  useEffect(() => {
    if (document) hadDocument.current = true;
    else if (hadDocument.current && !working.current) close();
  }, [document]);

  const choose = async (format: ExportFormat) => {
    if (working.current) return;
    working.current = true;
    dispatchFlush();
    setBusy(format);
    const written = await exportDocument(value.docId, format);
    working.current = false;
    setBusy(null);
    if (written) close();
  };

  const closeUnlessBusy = () => {
    if (!working.current) close();
  };

  return (
    <Dialog
      label={m.exportDialog.title}
      width={560}
      onClose={closeUnlessBusy}
      dismissable={busy === null}
      className="export-dialog"
    >
      <DialogHead
        title={m.exportDialog.title}
        subtitle={m.exportDialog.subtitle}
        onClose={closeUnlessBusy}
        closeDisabled={busy !== null}
      />
      <ul class="dialog-body export-rows">
        {document
          ? rowsFor(document, m).map((row) => (
              <ExportRow key={row.format} row={row} busy={busy} onChoose={choose} />
            ))
          : null}
      </ul>
    </Dialog>
  );
}
