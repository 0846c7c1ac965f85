import type { LibraryDocument } from '../documents/document-record';
import { examTaskLabel } from '../documents/exam-task-label';
import { underExamConditions } from '../documents/paper-lock';
import { plainText } from '../documents/plain-text';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { ExamGlyph } from './exam-glyph';
import { excerpt } from './excerpt';
import { latestResult } from './latest-result';
import { assessInEditor, openInEditor } from './open-document';
import { ResultBadge } from './result-badge';
import { WordRing } from './word-ring';

const EXCERPT_LIMIT = 320;

/** The most recently edited document, ready to be continued or assessed. */
export function ContinueCard({ i18n, document }: { i18n: I18n; document: LibraryDocument }) {
  const { m } = i18n;
  const preview = excerpt(plainText(document.content), EXCERPT_LIMIT) || document.prompt;
  const result = latestResult(document);
  return (
    <section class="card home-card continue-card enter">
      <div class="continue-main">
        <p class="eyebrow">{m.home.continueEyebrow}</p>
        <h2 class="continue-title display">{document.title}</h2>
        <div class="home-tags">
          <span class="home-tag">
            <ExamGlyph exam={document.exam} size={14} />
            {examTaskLabel(document, m)}
          </span>
          <span class="home-tag">
            <Icon name="history" size={14} />
            {i18n.fmt(m.home.edited, { when: i18n.relative(document.updatedAt) })}
          </span>
        </div>
        {preview ? (
          <p class="continue-excerpt" lang="en">
            {preview}
          </p>
        ) : null}
        <div class="continue-actions">
          <button type="button" class="btn primary" onClick={() => openInEditor(document.id)}>
            <Icon name="edit" size={17} />
            {m.home.continueAction}
          </button>
          {document.words > 0 && !underExamConditions(document) ? (
            <button type="button" class="btn secondary" onClick={() => assessInEditor(document.id)}>
              <Icon name="sparkle" size={17} />
              {m.home.assessAction}
            </button>
          ) : null}
        </div>
      </div>
      <div class="continue-side">
        <WordRing i18n={i18n} words={document.words} target={document.target} />
        {result ? (
          <div class="continue-result">
            <span>{m.home.lastBand}</span>
            <ResultBadge result={result} />
          </div>
        ) : null}
      </div>
    </section>
  );
}
