import type { LibraryDocument, StoredAssessment } from '../documents/document-record';
import { examTaskLabel } from '../documents/exam-task-label';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { bandUpOf, minutesSpent, wordChip } from './report-texts';
import { humanizeKey } from './score';

interface ReportChipsProps {
  i18n: I18n;
  record: LibraryDocument;
  stored: StoredAssessment;
}

/** The facts of the assessment under the headline: task, length, time, model and the next goal. */
export function ReportChips({ i18n, record, stored }: ReportChipsProps) {
  const { m, fmt } = i18n;
  const { result } = stored;
  const words = wordChip(i18n, stored);
  const minutes = minutesSpent(record.timeSpent);
  const bandUp = bandUpOf(result);
  return (
    <ul class="report-chips">
      <li class="report-chip">{examTaskLabel(stored, m)}</li>
      <li class={words.ok ? 'report-chip' : 'report-chip warn'} data-chip="words">
        <Icon name={words.ok ? 'check' : 'alert'} size={14} />
        {words.text}
      </li>
      {minutes !== null ? (
        <li class="report-chip">
          <Icon name="clock" size={14} />
          {fmt(m.report.timeUsed, { n: minutes })}
        </li>
      ) : null}
      {result.model ? (
        <li class="report-chip" title={m.report.model}>
          <Icon name="sparkle" size={14} />
          {humanizeKey(result.model)}
        </li>
      ) : null}
      {bandUp ? (
        <li class="report-chip accent">
          <Icon name="target" size={14} />
          <strong>{fmt(m.report.bandUp, { target: bandUp.target })}</strong>
          <span>{bandUp.focus}</span>
        </li>
      ) : null}
    </ul>
  );
}
