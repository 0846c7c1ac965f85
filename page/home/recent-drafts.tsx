import type { LibraryDocument } from '../documents/document-record';
import { examTaskLabel } from '../documents/exam-task-label';
import type { I18n } from '../i18n/bind-i18n';
import { navigate } from '../shell/route';
import { ArrowMark } from './arrow-mark';
import { ExamGlyph } from './exam-glyph';
import { latestResult } from './latest-result';
import { openInEditor } from './open-document';
import { ResultBadge } from './result-badge';

const RECENT_COUNT = 5;

function metaLine(i18n: I18n, document: LibraryDocument): string {
  return [
    examTaskLabel(document, i18n.m),
    i18n.plural(i18n.m.common.words, document.words),
    i18n.relative(document.updatedAt),
  ].join(' · ');
}

/** The five most recently edited documents, each opening in the editor. */
export function RecentDrafts({ i18n, recent }: { i18n: I18n; recent: readonly LibraryDocument[] }) {
  const { m } = i18n;
  return (
    <section class="card home-card home-list-card enter">
      <header class="home-card-head">
        <h2 class="home-card-title">{m.home.recentTitle}</h2>
        <button type="button" class="home-link" onClick={() => navigate({ screen: 'drafts' })}>
          {m.home.recentAll}
        </button>
      </header>
      <ul class="home-list">
        {recent.slice(0, RECENT_COUNT).map((document) => {
          const result = latestResult(document);
          return (
            <li key={document.id}>
              <button type="button" class="home-row" onClick={() => openInEditor(document.id)}>
                <ExamGlyph exam={document.exam} />
                <span class="home-row-text">
                  <span class="home-row-title">{document.title}</span>
                  <span class="home-row-meta">{metaLine(i18n, document)}</span>
                </span>
                {result ? <ResultBadge result={result} /> : <ArrowMark />}
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
