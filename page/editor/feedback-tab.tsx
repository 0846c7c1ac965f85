import type { CriterionScore } from '../assessment/assessment-result';
import { bandName } from '../documents/bands-and-levels';
import type { LibraryDocument, StoredAssessment } from '../documents/document-record';
import { formatBand } from '../documents/format-band';
import { scoreText } from '../assessment/score';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import type { EditorActions } from './editor-actions';

const DEFAULT_MAX = 9;

function resultLabel(newest: StoredAssessment): string {
  const { overall } = newest.result;
  if (overall.label) return overall.label;
  return typeof overall.band === 'number' ? (bandName(overall.band) ?? '') : '';
}

function Criterion({ criterion }: { criterion: CriterionScore }) {
  const { m } = useI18n();
  const names = m.criteria as Readonly<Record<string, string>>;
  const max = criterion.max > 0 ? criterion.max : DEFAULT_MAX;
  const shown = max === DEFAULT_MAX ? formatBand(criterion.score) : String(criterion.score);
  return (
    <li class="criterion">
      <span class="criterion-name">{names[criterion.key] ?? criterion.name}</span>
      <span class="criterion-bar" aria-hidden="true">
        <span style={{ width: `${Math.min(1, Math.max(0, criterion.score / max)) * 100}%` }} />
      </span>
      <span class="criterion-score tabular">{shown}</span>
    </li>
  );
}

function Issues({ newest, actions }: { newest: StoredAssessment; actions: EditorActions }) {
  const { m } = useI18n();
  const types = m.issues as Readonly<Record<string, string>>;
  const applied = new Set(newest.applied ?? []);
  return (
    <section class="feedback-issues">
      <h2 class="panel-heading">{m.editor.feedbackIssues}</h2>
      <ul>
        {newest.result.issues.map((issue, index) => {
          const offersSuggestion = issue.suggestion !== '' && issue.suggestion !== issue.quote;
          return (
            <li key={index} class={`feedback-issue type-${issue.type}`}>
              <span class="issue-tag">{types[issue.type] ?? issue.type}</span>
              <button
                type="button"
                class="issue-quote"
                lang="en"
                title={m.editor.feedbackShowInText}
                onClick={() => actions.showIssue(issue, newest.text)}
              >
                “{issue.quote}”
              </button>
              {offersSuggestion ? (
                <div class="issue-suggestion">
                  <Icon name="arrowRight" size={14} />
                  <span lang="en">{issue.suggestion}</span>
                  {applied.has(index) ? (
                    <button type="button" class="btn ghost sm" disabled>
                      <Icon name="check" size={14} />
                      {m.common.applied}
                    </button>
                  ) : (
                    <button
                      type="button"
                      class="btn secondary sm issue-apply"
                      onClick={() => actions.applyIssue(index)}
                    >
                      {m.common.apply}
                    </button>
                  )}
                </div>
              ) : null}
              {issue.explanation ? <p class="issue-explanation">{issue.explanation}</p> : null}
            </li>
          );
        })}
      </ul>
    </section>
  );
}

/** The newest assessment in brief, with its corrections tied to the text. */
export function FeedbackTab({
  document,
  actions,
}: {
  document: LibraryDocument;
  actions: EditorActions;
}) {
  const { m, date } = useI18n();
  const newest = document.assessments[0];
  if (!newest) {
    return (
      <div class="panel-tab feedback-tab feedback-empty">
        <Icon name="sparkle" size={22} />
        <h2>{m.editor.feedbackEmptyTitle}</h2>
        <p>{m.editor.feedbackEmptyBody}</p>
        <button
          type="button"
          class="btn spark sm"
          disabled={document.words < 1}
          onClick={actions.assess}
        >
          {m.editor.assess}
        </button>
      </div>
    );
  }
  const { criteria, issues } = newest.result;
  return (
    <div class="panel-tab feedback-tab">
      <button type="button" class="feedback-summary" onClick={actions.openReport}>
        <span class="feedback-score display">{scoreText(newest.result)}</span>
        <span class="feedback-summary-text">
          <span class="eyebrow">{m.editor.feedbackLatest}</span>
          <span class="feedback-label">{resultLabel(newest)}</span>
          <span class="feedback-date">{date(newest.createdAt, true)}</span>
        </span>
      </button>
      {criteria.length > 0 ? (
        <ul class="feedback-criteria">
          {criteria.map((criterion) => (
            <Criterion key={criterion.key} criterion={criterion} />
          ))}
        </ul>
      ) : null}
      {issues.length > 0 ? <Issues newest={newest} actions={actions} /> : null}
      <button type="button" class="btn secondary sm feedback-open" onClick={actions.openReport}>
        {m.editor.feedbackOpen}
        <Icon name="arrowRight" size={15} />
      </button>
    </div>
  );
}
