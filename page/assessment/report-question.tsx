import type { LibraryDocument } from '../documents/document-record';
import { VisualPanel } from '../documents/visual/visual-panel';
import type { I18n } from '../i18n/bind-i18n';

/**
 * The question the essay answers, above the marked essay, with the chart, table, process or
 * maps it is about: a Task 1 report is read against the figures the writer described. Nothing
 * for a draft without a question.
 */
export function ReportQuestion({ i18n, record }: { i18n: I18n; record: LibraryDocument }) {
  const prompt = record.prompt.trim();
  if (prompt === '' && !record.visual) return null;
  return (
    <div class="report-question card">
      <span class="eyebrow">{i18n.m.report.questionTitle}</span>
      {prompt !== '' ? (
        <p class="report-question-text" lang="en">
          {prompt}
        </p>
      ) : null}
      {record.visual ? <VisualPanel i18n={i18n} visual={record.visual} /> : null}
    </div>
  );
}
