import type { AssessmentIssue } from './assessment-result';
import { hasSuggestion } from './issue-detail';

interface IssueListProps {
  issues: readonly AssessmentIssue[];
  onSelect: (index: number) => void;
}

/** Every correction in a short line: its colour, the quote, and what it becomes. */
export function IssueList({ issues, onSelect }: IssueListProps) {
  return (
    <ul class="issue-list">
      {issues.map((issue, index) => (
        <li key={index}>
          <button
            type="button"
            class={`issue-row type-${issue.type}`}
            data-issue={index}
            onClick={() => onSelect(index)}
          >
            <span class="issue-dot" aria-hidden="true" />
            <span class="issue-row-text" lang="en">
              <span class="issue-row-quote">{issue.quote}</span>
              {hasSuggestion(issue) ? (
                <span class="issue-row-suggestion">{`→ ${issue.suggestion}`}</span>
              ) : null}
            </span>
          </button>
        </li>
      ))}
    </ul>
  );
}
