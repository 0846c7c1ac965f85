import type { LibraryDocument, StoredAssessment } from '../documents/document-record';
import { assessInEditor, openInEditor } from '../home/open-document';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { Mark } from '../ui/mark';
import { WindowControlBar } from '../ui/window-control-bar';
import { exportReport } from './export-report';
import { PdfExportButton } from './pdf-export-button';

interface ReportActionsProps {
  i18n: I18n;
  record: LibraryDocument;
  stored: StoredAssessment;
}

function ReportActions({ i18n, record, stored }: ReportActionsProps) {
  const { m, fmt } = i18n;
  return (
    <>
      <button
        type="button"
        class="icon-btn"
        title={m.report.back}
        aria-label={m.report.back}
        onClick={() => openInEditor(record.id)}
      >
        <Icon name="arrowLeft" size={18} />
      </button>
      <div class="report-title" data-drag-region>
        <Mark size={16} />
        <span class="report-title-name">{record.title}</span>
        <span class="report-title-dot" aria-hidden="true">
          ·
        </span>
        <span class="report-title-date">
          {fmt(m.report.assessedOn, { date: i18n.date(stored.createdAt, true) })}
        </span>
      </div>
      <div class="top-bar-space" data-drag-region />
      {/* The report on screen, which may be an older assessment opened from the history. */}
      <PdfExportButton i18n={i18n} exportPdf={() => exportReport(record.id, stored.id)} />
      <button type="button" class="btn spark sm" onClick={() => assessInEditor(record.id)}>
        <Icon name="sparkle" size={16} />
        {m.report.again}
      </button>
    </>
  );
}

/** The report's title bar; without a report to show it only moves and controls the window. */
export function ReportTopBar(props: {
  i18n: I18n;
  record?: LibraryDocument;
  stored?: StoredAssessment;
}) {
  const { i18n, record, stored } = props;
  return (
    <header class="top-bar report-top-bar" data-drag-region>
      {record && stored ? (
        <ReportActions i18n={i18n} record={record} stored={stored} />
      ) : (
        <div class="top-bar-space" data-drag-region />
      )}
      <WindowControlBar labels={i18n.m.window} />
    </header>
  );
}
