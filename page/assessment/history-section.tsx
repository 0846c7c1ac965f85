import type { LibraryDocument } from '../documents/document-record';
import { openReport } from '../home/open-document';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { HistoryChartView } from './history-chart-view';
import { scoreText } from './score';

interface HistorySectionProps {
  i18n: I18n;
  record: LibraryDocument;
  shownId: string;
}

/** Every assessment of the draft, newest first, with the chart once there are two or more. */
export function HistorySection({ i18n, record, shownId }: HistorySectionProps) {
  const { m } = i18n;
  const { assessments } = record;
  const choose = (assessmentId: string) => {
    if (assessmentId !== shownId) openReport(record.id, assessmentId);
  };
  return (
    <section class="report-section" data-section="history">
      <h2 class="report-section-title display">{m.report.historyTitle}</h2>
      {assessments.length > 1 ? (
        <div class="history-chart-card card">
          <HistoryChartView
            i18n={i18n}
            assessments={assessments}
            shownId={shownId}
            onChoose={choose}
          />
        </div>
      ) : (
        <p class="report-section-hint">{m.report.historyEmpty}</p>
      )}
      <ul class="history-list card">
        {assessments.map((stored) => {
          const shown = stored.id === shownId;
          return (
            <li key={stored.id}>
              <button
                type="button"
                class={shown ? 'history-row shown' : 'history-row'}
                data-assessment={stored.id}
                aria-current={shown ? 'page' : undefined}
                onClick={() => choose(stored.id)}
              >
                <span class="report-badge tabular">{scoreText(stored.result)}</span>
                <span class="history-row-text">
                  <strong>
                    {stored.mode === 'quick' ? m.report.titleQuick : m.report.titleFull}
                  </strong>
                  <span>
                    {i18n.date(stored.createdAt, true)}
                    {' · '}
                    {i18n.plural(m.common.words, stored.wordCount)}
                  </span>
                </span>
                {shown ? (
                  <span class="history-row-current">{m.report.historyCurrent}</span>
                ) : (
                  <Icon name="chevronRight" size={16} />
                )}
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
