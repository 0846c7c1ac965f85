import type { LibraryDocument } from '../documents/document-record';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import type { EditorActions } from './editor-actions';
import { FeedbackTab } from './feedback-tab';
import { GoalsTab } from './goals-tab';
import { NotesTab } from './notes-tab';
import { useWritingRules } from './writing-rules';

export type PanelTab = 'goals' | 'notes' | 'feedback';

const tabs: readonly PanelTab[] = ['goals', 'notes', 'feedback'];
// Under exam conditions the goals and the feedback wait until the paper ends.
const examTabs: readonly PanelTab[] = ['notes'];

/** The right rail: goals, private notes and the latest feedback, one tab at a time. */
export function SidePanel({
  document,
  actions,
  tab,
  setTab,
  close,
}: {
  document: LibraryDocument;
  actions: EditorActions;
  tab: PanelTab;
  setTab: (tab: PanelTab) => void;
  close: () => void;
}) {
  const { m, number } = useI18n();
  const { examConditions } = useWritingRules();
  const issueCount = document.assessments[0]?.result.issues.length ?? 0;
  return (
    <aside class="editor-rail side-panel" aria-label={m.editor.togglePanel}>
      <div class="panel-tabs" role="tablist">
        {(examConditions ? examTabs : tabs).map((name) => (
          <button
            key={name}
            type="button"
            role="tab"
            class={name === tab ? 'panel-tab-button is-current' : 'panel-tab-button'}
            aria-selected={name === tab}
            onClick={() => setTab(name)}
          >
            {m.editor[name]}
            {name === 'feedback' && issueCount > 0 ? (
              <span class="panel-badge tabular">{number(issueCount)}</span>
            ) : null}
          </button>
        ))}
        <button
          type="button"
          class="icon-btn sm panel-close"
          title={m.editor.togglePanel}
          aria-label={m.editor.togglePanel}
          onClick={close}
        >
          <Icon name="panel" size={16} />
        </button>
      </div>
      <div class="panel-body">
        {tab === 'goals' ? <GoalsTab document={document} /> : null}
        {tab === 'notes' ? <NotesTab docId={document.id} notes={document.notes} /> : null}
        {tab === 'feedback' ? <FeedbackTab document={document} actions={actions} /> : null}
      </div>
    </aside>
  );
}
