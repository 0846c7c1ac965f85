import { useMemo, useState } from 'preact/hooks';
import type { LibraryDocument, StoredAssessment } from '../documents/document-record';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import type { IssueType } from './assessment-result';
import { IssueDetail } from './issue-detail';
import { IssueLegend } from './issue-legend';
import { IssueList } from './issue-list';
import { markEssay } from './mark-essay';
import { MarkedEssayView } from './marked-essay-view';
import { ReportQuestion } from './report-question';

interface EssaySectionProps {
  i18n: I18n;
  record: LibraryDocument;
  stored: StoredAssessment;
  onApply: (index: number) => void;
}

function toggled(types: ReadonlySet<IssueType>, type: IssueType): Set<IssueType> {
  const next = new Set(types);
  if (!next.delete(type)) next.add(type);
  return next;
}

/**
 * The question, then the essay as it was assessed, with its corrections marked in place; beside
 * it the legend, and either the list of corrections or the one selected.
 */
export function EssaySection({ i18n, record, stored, onApply }: EssaySectionProps) {
  const { m } = i18n;
  const { issues } = stored.result;
  const essay = useMemo(() => markEssay(stored.text, issues), [stored.text, issues]);
  const [selected, setSelected] = useState<number | null>(null);
  const [hidden, setHidden] = useState<ReadonlySet<IssueType>>(() => new Set());
  return (
    <section class="report-section essay-section" data-section="essay">
      <h2 class="report-section-title display">{m.report.essayTitle}</h2>
      <p class="report-section-hint">
        {issues.length > 0 ? m.report.essayHint : m.report.essayNone}
      </p>
      <ReportQuestion i18n={i18n} record={record} />
      <div class="essay-layout">
        <div class="essay-sheet card">
          <MarkedEssayView
            essay={essay}
            issues={issues}
            hidden={hidden}
            selected={selected}
            applied={stored.applied ?? []}
            onSelect={setSelected}
          />
        </div>
        {issues.length > 0 ? (
          <aside class="essay-side">
            <IssueLegend
              i18n={i18n}
              issues={issues}
              hidden={hidden}
              onToggle={(type) => setHidden((types) => toggled(types, type))}
            />
            {selected !== null ? (
              <>
                <button type="button" class="issue-back" onClick={() => setSelected(null)}>
                  <Icon name="chevronLeft" size={16} />
                  {i18n.plural(m.report.issueCount, issues.length)}
                </button>
                <IssueDetail i18n={i18n} stored={stored} index={selected} onApply={onApply} />
              </>
            ) : (
              <IssueList issues={issues} onSelect={setSelected} />
            )}
          </aside>
        ) : null}
      </div>
    </section>
  );
}
