import type { StoredAssessment } from '../documents/document-record';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import type { AssessmentIssue } from './assessment-result';

/** Whether an issue offers a replacement for its quote, which is what can be applied. */
export function hasSuggestion(issue: AssessmentIssue): boolean {
  return issue.suggestion !== '' && issue.suggestion !== issue.quote;
}

interface IssueDetailProps {
  i18n: I18n;
  stored: StoredAssessment;
  index: number;
  onApply: (index: number) => void;
}

function ApplyButton({
  i18n,
  applied,
  onApply,
}: {
  i18n: I18n;
  applied: boolean;
  onApply: () => void;
}) {
  const { m } = i18n;
  return (
    <button
      type="button"
      class={applied ? 'btn secondary sm issue-apply applied' : 'btn primary sm issue-apply'}
      aria-disabled={applied}
      onClick={applied ? undefined : onApply}
    >
      <Icon name={applied ? 'check' : 'edit'} size={16} />
      {applied ? m.report.appliedToDraft : m.report.applyToDraft}
    </button>
  );
}

/** One correction in full: its kind, the quoted passage, the suggestion, the reason and Apply. */
export function IssueDetail({ i18n, stored, index, onApply }: IssueDetailProps) {
  const { m } = i18n;
  const issue = stored.result.issues[index];
  if (!issue) return null;
  const suggested = hasSuggestion(issue);
  const applied = stored.applied?.includes(index) ?? false;
  return (
    <div class={`issue-detail type-${issue.type}`} data-issue={index}>
      <div class="issue-tags">
        <span class="issue-tag">{m.issues[issue.type]}</span>
        {issue.severity === 'major' ? (
          <span class="issue-tag major">{m.report.important}</span>
        ) : null}
      </div>
      <blockquote class="issue-quote" lang="en">
        {issue.quote}
      </blockquote>
      {suggested ? (
        <div class="issue-field">
          <h3>{m.report.suggestion}</h3>
          <p class="issue-suggestion" lang="en">
            {issue.suggestion}
          </p>
        </div>
      ) : null}
      {issue.explanation ? (
        <div class="issue-field">
          <h3>{m.report.why}</h3>
          <p>{issue.explanation}</p>
        </div>
      ) : null}
      {suggested ? (
        <ApplyButton i18n={i18n} applied={applied} onApply={() => onApply(index)} />
      ) : null}
    </div>
  );
}
