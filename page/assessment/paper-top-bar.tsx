import type { PaperRecord } from '../documents/document-record';
import { exportPaperPdf } from '../documents/export-paper';
import { openInEditor } from '../home/open-document';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { Mark } from '../ui/mark';
import { WindowControlBar } from '../ui/window-control-bar';
import { PdfExportButton } from './pdf-export-button';

/** The paper report's title bar: back to the paper, its name and start, and its PDF. */
export function PaperTopBar({
  i18n,
  paper,
  docId,
}: {
  i18n: I18n;
  paper?: PaperRecord;
  docId?: string;
}) {
  const { m, fmt } = i18n;
  return (
    <header class="top-bar report-top-bar" data-drag-region>
      {paper && docId ? (
        <>
          <button
            type="button"
            class="icon-btn"
            title={m.paper.report.backToPaper}
            aria-label={m.paper.report.backToPaper}
            onClick={() => openInEditor(docId)}
          >
            <Icon name="arrowLeft" size={18} />
          </button>
          <div class="report-title" data-drag-region>
            <Mark size={16} />
            <span class="report-title-name">{paper.title}</span>
            <span class="report-title-dot" aria-hidden="true">
              ·
            </span>
            <span class="report-title-date">
              {fmt(m.paper.report.started, { date: i18n.date(paper.startedAt, true) })}
            </span>
          </div>
          <div class="top-bar-space" data-drag-region />
          <PdfExportButton i18n={i18n} exportPdf={() => exportPaperPdf(paper.id)} />
        </>
      ) : (
        <div class="top-bar-space" data-drag-region />
      )}
      <WindowControlBar labels={m.window} />
    </header>
  );
}
