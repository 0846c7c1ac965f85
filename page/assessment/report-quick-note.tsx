import { assessInEditor } from '../home/open-document';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';

/** The note of a quick check: what it leaves out, and the way to a full assessment. */
export function ReportQuickNote({ i18n, docId }: { i18n: I18n; docId: string }) {
  const { m } = i18n;
  return (
    <aside class="report-quick-note enter">
      <Icon name="wand" size={20} />
      <p>{m.report.quickNote}</p>
      <button type="button" class="btn primary sm" onClick={() => assessInEditor(docId)}>
        {m.report.runFull}
      </button>
    </aside>
  );
}
