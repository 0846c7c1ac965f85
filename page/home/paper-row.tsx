import { exportPaperPdf } from '../documents/export-paper';
import { isPaperOver } from '../documents/paper-time';
import { removePaper } from '../documents/paper-removal';
import type { I18n } from '../i18n/bind-i18n';
import { navigate } from '../shell/route';
import { Menu, type MenuEntry } from '../ui/menu';
import { ExamGlyph } from './exam-glyph';
import { openInEditor } from './open-document';
import {
  openPaper,
  paperBadge,
  paperProgressText,
  taskChipText,
  type PaperEntryView,
} from './paper-entry';

function rowMenu(i18n: I18n, entry: PaperEntryView): MenuEntry[] {
  const { m } = i18n;
  const first = entry.tasks[0];
  const over = isPaperOver(entry.paper, Date.now());
  return [
    { label: m.drafts.menuOpen, icon: 'edit', onSelect: () => openPaper(entry) },
    ...(over
      ? [
          {
            label: m.paper.bar.report,
            icon: 'chart',
            onSelect: () => navigate({ screen: 'paper', docId: first.id }),
          },
          {
            label: m.report.exportPdf,
            icon: 'pdf',
            onSelect: () => void exportPaperPdf(entry.paper.id),
          },
        ]
      : []),
    { kind: 'sep' },
    {
      label: m.paper.rows.menuDelete,
      icon: 'trash',
      danger: true,
      onSelect: () => removePaper(entry.paper.id, entry.paper.title),
    },
  ];
}

function PaperBadge({ i18n, entry }: { i18n: I18n; entry: PaperEntryView }) {
  const badge = paperBadge(entry);
  if (badge === null) return <span class="result-badge quiet">—</span>;
  return (
    <button
      type="button"
      class="result-badge draft-report tabular"
      title={i18n.m.paper.bar.report}
      onClick={() => navigate({ screen: 'paper', docId: entry.tasks[0].id })}
    >
      {badge}
    </button>
  );
}

/**
 * A whole paper in the drafts list, as one row: its title, each task with its result (each
 * opening that task), the time it took, its words, its writing band and its actions.
 */
export function PaperRow({ i18n, entry }: { i18n: I18n; entry: PaperEntryView }) {
  const { m, plural } = i18n;
  const words = entry.tasks.reduce((sum, task) => sum + task.words, 0);
  const updatedAt = Math.max(...entry.tasks.map((task) => task.updatedAt));
  return (
    <li class="draft-row paper-row" data-paper-id={entry.paper.id}>
      <ExamGlyph exam={entry.paper.exam} />
      <div class="paper-row-main">
        <button type="button" class="draft-open" onClick={() => openPaper(entry)}>
          <span class="draft-title">{entry.paper.title}</span>
        </button>
        <span class="paper-row-tasks">
          {entry.tasks.map((task) => (
            <button
              key={task.id}
              type="button"
              class="paper-row-task tabular"
              onClick={() => openInEditor(task.id)}
            >
              {taskChipText(i18n, task)}
            </button>
          ))}
        </span>
      </div>
      <span class="draft-cell draft-kind">
        <span>
          {m.exams[entry.paper.exam].short} · {m.paper.fullPaper}
        </span>
        <span class="draft-cell-sub">{paperProgressText(i18n, entry.paper, Date.now())}</span>
      </span>
      <span class="draft-cell draft-words tabular">
        <span>{plural(m.common.words, words)}</span>
        <span class="draft-cell-sub">{i18n.relative(updatedAt)}</span>
      </span>
      <PaperBadge i18n={i18n} entry={entry} />
      <Menu label={m.common.more} entries={rowMenu(i18n, entry)} />
    </li>
  );
}
