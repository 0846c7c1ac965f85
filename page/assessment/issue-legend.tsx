import type { I18n } from '../i18n/bind-i18n';
import { issueTypes, type AssessmentIssue, type IssueType } from './assessment-result';

function countsByType(issues: readonly AssessmentIssue[]): [IssueType, number][] {
  return issueTypes
    .map((type): [IssueType, number] => [
      type,
      issues.filter((issue) => issue.type === type).length,
    ])
    .filter(([, count]) => count > 0);
}

interface IssueLegendProps {
  i18n: I18n;
  issues: readonly AssessmentIssue[];
  hidden: ReadonlySet<IssueType>;
  onToggle: (type: IssueType) => void;
}

/** One chip per kind of correction in the essay, pressed while that kind is shown. */
export function IssueLegend({ i18n, issues, hidden, onToggle }: IssueLegendProps) {
  return (
    <div class="issue-legend">
      {countsByType(issues).map(([type, count]) => (
        <button
          key={type}
          type="button"
          class={`legend-chip type-${type}`}
          data-type={type}
          aria-pressed={!hidden.has(type)}
          onClick={() => onToggle(type)}
        >
          <span class="issue-dot" aria-hidden="true" />
          {i18n.m.issues[type]}
          <span class="legend-count tabular">{i18n.number(count)}</span>
        </button>
      ))}
    </div>
  );
}
