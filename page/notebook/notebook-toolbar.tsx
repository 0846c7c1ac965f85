import { issueTypes, type IssueType } from '../assessment/assessment-result';
import { examIds, type ExamId } from '../documents/exams';
import type { I18n } from '../i18n/bind-i18n';
import { Segmented } from '../ui/segmented';
import { Switch } from '../ui/switch';
import type { PatternFilter, PatternOrder } from './mistake-patterns';

export interface NotebookView extends PatternFilter {
  readonly order: PatternOrder;
}

export const initialNotebookView: NotebookView = {
  type: 'all',
  exam: 'all',
  showLearned: false,
  order: 'newest',
};

interface NotebookToolbarProps {
  i18n: I18n;
  view: NotebookView;
  onChange: (view: NotebookView) => void;
}

/** The type and exam filters, the order, and whether learned patterns are shown. */
export function NotebookToolbar({ i18n, view, onChange }: NotebookToolbarProps) {
  const { m } = i18n;
  const exams = [
    { value: 'all' as const, label: m.common.all },
    ...examIds.map((exam) => ({ value: exam, label: m.exams[exam].short })),
  ];
  return (
    <div class="drafts-toolbar notebook-toolbar enter">
      <select
        class="select"
        aria-label={m.notebook.typeFilter}
        value={view.type}
        onChange={(event) =>
          onChange({ ...view, type: event.currentTarget.value as IssueType | 'all' })
        }
      >
        <option value="all">{m.notebook.allTypes}</option>
        {issueTypes.map((type) => (
          <option key={type} value={type}>
            {m.issues[type]}
          </option>
        ))}
      </select>
      <Segmented<ExamId | 'all'>
        value={view.exam}
        options={exams}
        label={m.notebook.examFilter}
        onChange={(exam) => onChange({ ...view, exam })}
      />
      <select
        class="select"
        aria-label={m.notebook.order}
        value={view.order}
        onChange={(event) =>
          onChange({ ...view, order: event.currentTarget.value as PatternOrder })
        }
      >
        <option value="newest">{m.notebook.orderNewest}</option>
        <option value="frequent">{m.notebook.orderFrequent}</option>
      </select>
      <span class="notebook-learned-switch">
        <Switch
          checked={view.showLearned}
          label={m.notebook.showLearned}
          onChange={(showLearned) => onChange({ ...view, showLearned })}
        />
        <span aria-hidden="true">{m.notebook.showLearned}</span>
      </span>
    </div>
  );
}
