import type { LibraryDocument } from '../documents/document-record';
import { examTaskLabel } from '../documents/exam-task-label';
import type { I18n } from '../i18n/bind-i18n';
import { Menu, type MenuEntry } from '../ui/menu';
import { deleteDraft, duplicateDraft, exportDraft } from './draft-actions';
import { ExamGlyph } from './exam-glyph';
import { latestResult } from './latest-result';
import { openInEditor, openReport } from './open-document';
import { ResultBadge } from './result-badge';
import { scoreText } from '../assessment/score';

function rowMenu(i18n: I18n, document: LibraryDocument): MenuEntry[] {
  const { m } = i18n;
  const newest = document.assessments[0];
  return [
    { label: m.drafts.menuOpen, icon: 'edit', onSelect: () => openInEditor(document.id) },
    ...(newest
      ? [
          {
            label: m.drafts.menuReport,
            icon: 'sparkle',
            onSelect: () => openReport(document.id, newest.id),
          },
        ]
      : []),
    { label: m.drafts.menuDuplicate, icon: 'copy', onSelect: () => duplicateDraft(document) },
    { label: m.drafts.menuExport, icon: 'share', onSelect: () => exportDraft(document) },
    { kind: 'sep' },
    {
      label: m.drafts.menuDelete,
      icon: 'trash',
      danger: true,
      onSelect: () => deleteDraft(document),
    },
  ];
}

function LatestReport({ i18n, document }: { i18n: I18n; document: LibraryDocument }) {
  const newest = document.assessments[0];
  const result = latestResult(document);
  if (!newest || !result) return <ResultBadge result={undefined} />;
  return (
    <button
      type="button"
      class="result-badge draft-report tabular"
      title={i18n.m.drafts.menuReport}
      onClick={() => openReport(document.id, newest.id)}
    >
      {scoreText(result)}
    </button>
  );
}

/** One draft of the list: what it is, how far it got, its latest result and its actions. */
export function DraftRow({ i18n, document }: { i18n: I18n; document: LibraryDocument }) {
  const { m } = i18n;
  const label = examTaskLabel(document, m);
  const assessed = document.assessments.length;
  return (
    <li class="draft-row" data-doc-id={document.id}>
      <ExamGlyph exam={document.exam} />
      <button type="button" class="draft-open" onClick={() => openInEditor(document.id)}>
        <span class="draft-title">{document.title}</span>
        <span class="draft-question" lang={document.prompt ? 'en' : undefined}>
          {document.prompt || label}
        </span>
      </button>
      <span class="draft-cell draft-kind">
        <span>{label}</span>
        <span class="draft-cell-sub">
          {assessed > 0 ? i18n.plural(m.drafts.assessed, assessed) : m.drafts.notAssessed}
        </span>
      </span>
      <span class="draft-cell draft-words tabular">
        <span>{i18n.plural(m.common.words, document.words)}</span>
        <span class="draft-cell-sub">{i18n.relative(document.updatedAt)}</span>
      </span>
      <LatestReport i18n={i18n} document={document} />
      <Menu label={m.common.more} entries={rowMenu(i18n, document)} />
    </li>
  );
}
