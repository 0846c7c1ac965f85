import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import type { AssessmentRewrite } from './assessment-result';
import { wordDiff, type DiffPart } from './word-diff';

const REWRITE_STAGGER_MS = 60;
const DIFF_CLASSES = { same: undefined, del: 'diff-del', ins: 'diff-ins' } as const;

function DiffText({ parts }: { parts: readonly DiffPart[] }) {
  return (
    <p class="rewrite-text" lang="en">
      {parts.map((part, i) => (
        <span key={i} class={DIFF_CLASSES[part.op]}>
          {part.text}
        </span>
      ))}
    </p>
  );
}

function RewriteCard(props: { i18n: I18n; rewrite: AssessmentRewrite; index: number }) {
  const { i18n, rewrite, index } = props;
  const { m } = i18n;
  const diff = wordDiff(rewrite.original, rewrite.improved);
  return (
    <article
      class="rewrite-card card enter"
      style={{ animationDelay: `${REWRITE_STAGGER_MS * index}ms` }}
    >
      <div class="rewrite-side">
        <h3>{m.report.before}</h3>
        <DiffText parts={diff.before} />
      </div>
      <Icon name="arrowRight" size={18} class="rewrite-arrow" />
      <div class="rewrite-side stronger">
        <h3>{m.report.after}</h3>
        <DiffText parts={diff.after} />
      </div>
      {rewrite.why ? <p class="rewrite-why">{rewrite.why}</p> : null}
    </article>
  );
}

/** Sentences of the essay beside stronger versions, with the changed words shown. */
export function RewritesSection({ i18n, rewrites }: { i18n: I18n; rewrites: AssessmentRewrite[] }) {
  if (rewrites.length === 0) return null;
  const { m } = i18n;
  return (
    <section class="report-section" data-section="rewrites">
      <h2 class="report-section-title display">{m.report.rewritesTitle}</h2>
      <p class="report-section-hint">{m.report.rewritesHint}</p>
      <div class="rewrite-list">
        {rewrites.map((rewrite, index) => (
          <RewriteCard key={index} i18n={i18n} rewrite={rewrite} index={index} />
        ))}
      </div>
    </section>
  );
}
