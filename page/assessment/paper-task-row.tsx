import type { LibraryDocument } from '../documents/document-record';
import { taskSpec } from '../documents/tasks';
import { openInEditor, openReport } from '../home/open-document';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { Spinner } from '../ui/spinner';
import { progressStatus } from './assess-progress-model';
import { errorMessage } from './error-message';
import type { PaperTaskStatus } from './paper-status';
import { scoreText } from './score';

function taskName(i18n: I18n, document: LibraryDocument): string {
  const names = i18n.m.tasks[document.exam] as Record<string, { name: string } | undefined>;
  return names[document.task]?.name ?? i18n.m.taskShort[document.task];
}

// What the task's result is, or where its assessment stands.
function StatusCell({ i18n, status }: { i18n: I18n; status: PaperTaskStatus }) {
  const { m, plural, fmt } = i18n;
  switch (status.kind) {
    case 'assessing':
      return (
        <span class="paper-task-status" role="status">
          <Spinner />
          {status.job.phase === 'waiting' || status.job.phase === 'queued'
            ? progressStatus(m.assess, status.job, 0)
            : m.editor.assessing}
        </span>
      );
    case 'failed':
      return (
        <span class="paper-task-status is-failed" role="status">
          {fmt(m.paper.report.failed, { reason: errorMessage(i18n, status.job.error) })}
        </span>
      );
    case 'short':
      return (
        <span class="paper-task-status">{plural(m.paper.report.tooShort, status.minimum)}</span>
      );
    case 'waiting':
      return <span class="paper-task-status">{m.paper.report.notAssessed}</span>;
    case 'assessed':
      return null;
  }
}

/**
 * One task of the paper: its name and length against its minimum, its band or level with the
 * way to its own report, or where its assessment stands; the task itself opens in the editor.
 */
export function PaperTaskRow({
  i18n,
  document,
  status,
}: {
  i18n: I18n;
  document: LibraryDocument;
  status: PaperTaskStatus;
}) {
  const { m, plural } = i18n;
  const minimum = taskSpec(document.exam, document.task).minWords;
  return (
    <li class="paper-task-row" data-doc-id={document.id}>
      <button type="button" class="paper-task-open" onClick={() => openInEditor(document.id)}>
        <span class="paper-task-title">{taskName(i18n, document)}</span>
        <span class="paper-task-meta tabular">
          {plural(m.common.words, document.words)} · {plural(m.paper.bar.atLeast, minimum)}
        </span>
      </button>
      <StatusCell i18n={i18n} status={status} />
      {status.kind === 'assessed' ? (
        <>
          <span class="result-badge paper-task-score tabular">
            {scoreText(status.stored.result)}
          </span>
          <button
            type="button"
            class="btn secondary sm"
            onClick={() => openReport(document.id, status.stored.id)}
          >
            {m.paper.report.openReport}
            <Icon name="chevronRight" size={15} />
          </button>
        </>
      ) : null}
    </li>
  );
}
