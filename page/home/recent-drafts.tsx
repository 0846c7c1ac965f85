import type { LibraryDocument } from '../documents/document-record';
import { examTaskLabel } from '../documents/exam-task-label';
import type { I18n } from '../i18n/bind-i18n';
import { navigate } from '../shell/route';
import { ArrowMark } from './arrow-mark';
import { ExamGlyph } from './exam-glyph';
import { latestResult } from './latest-result';
import { openInEditor } from './open-document';
import { ResultBadge } from './result-badge';
import type { DraftEntry } from './draft-entries';
import {
  openPaper,
  paperBadge,
  paperProgressText,
  taskChipText,
  type PaperEntryView,
} from './paper-entry';

const RECENT_COUNT = 5;

function metaLine(i18n: I18n, document: LibraryDocument): string {
  return [
    examTaskLabel(document, i18n.m),
    i18n.plural(i18n.m.common.words, document.words),
    i18n.relative(document.updatedAt),
  ].join(' · ');
}

function DraftItem({ i18n, document }: { i18n: I18n; document: LibraryDocument }) {
  const result = latestResult(document);
  return (
    <button type="button" class="home-row" onClick={() => openInEditor(document.id)}>
      <ExamGlyph exam={document.exam} />
      <span class="home-row-text">
        <span class="home-row-title">{document.title}</span>
        <span class="home-row-meta">{metaLine(i18n, document)}</span>
      </span>
      {result ? <ResultBadge result={result} /> : <ArrowMark />}
    </button>
  );
}

// A paper is one row: its tasks, the time it took and its writing band.
function PaperItem({ i18n, entry }: { i18n: I18n; entry: PaperEntryView }) {
  const { m } = i18n;
  const badge = paperBadge(entry);
  const meta = [
    `${m.exams[entry.paper.exam].short} · ${m.paper.fullPaper}`,
    entry.tasks.map((task) => taskChipText(i18n, task)).join(', '),
    paperProgressText(i18n, entry.paper, Date.now()),
  ].join(' · ');
  return (
    <button type="button" class="home-row" onClick={() => openPaper(entry)}>
      <ExamGlyph exam={entry.paper.exam} />
      <span class="home-row-text">
        <span class="home-row-title">{entry.paper.title}</span>
        <span class="home-row-meta">{meta}</span>
      </span>
      {badge ? <span class="result-badge tabular">{badge}</span> : <ArrowMark />}
    </button>
  );
}

/** The five most recently edited rows, a paper counting as one, each opening what it shows. */
export function RecentDrafts({ i18n, recent }: { i18n: I18n; recent: readonly DraftEntry[] }) {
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
        {recent.slice(0, RECENT_COUNT).map((entry) => (
          <li key={entry.id}>
            {entry.kind === 'paper' ? (
              <PaperItem i18n={i18n} entry={entry} />
            ) : (
              <DraftItem i18n={i18n} document={entry.document} />
            )}
          </li>
        ))}
      </ul>
    </section>
  );
}
