import type { LibraryDocument } from '../documents/document-record';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import type { EditorActions } from './editor-actions';
import { FeedbackTab } from './feedback-tab';
import { GoalsTab } from './goals-tab';
import { NotesTab } from './notes-tab';
import { EXAM_PANEL_TABS, PANEL_TABS, panelTabAfterKey, type PanelTab } from './panel-tab-keys';
import { useWritingRules } from './writing-rules';

export type { PanelTab } from './panel-tab-keys';

const tabId = (name: PanelTab) => `panel-tab-${name}`;
const PANEL_ID = 'panel-tabpanel';

/**
 * The right rail: goals, private notes and the latest feedback, one tab at a time. The tabs are
 * one stop for Tab; the arrow keys, Home and End move between them and show the tab they reach.
 */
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
  const shown = examConditions ? EXAM_PANEL_TABS : PANEL_TABS;
  const issueCount = document.assessments[0]?.result.issues.length ?? 0;
  const onTabKey = (event: KeyboardEvent) => {
    const next = panelTabAfterKey(shown, tab, event.key);
    if (next === null) return;
    event.preventDefault();
    setTab(next);
    window.document.getElementById(tabId(next))?.focus();
  };
  return (
    <aside class="editor-rail side-panel" aria-label={m.editor.togglePanel}>
      <div class="panel-head">
        <div
          class="panel-tabs"
          role="tablist"
          aria-label={m.editor.togglePanel}
          onKeyDown={onTabKey}
        >
          {shown.map((name) => (
            <button
              key={name}
              id={tabId(name)}
              type="button"
              role="tab"
              class={name === tab ? 'panel-tab-button is-current' : 'panel-tab-button'}
              aria-selected={name === tab}
              aria-controls={PANEL_ID}
              tabIndex={name === tab ? 0 : -1}
              onClick={() => setTab(name)}
            >
              {m.editor[name]}
              {name === 'feedback' && issueCount > 0 ? (
                <span class="panel-badge tabular">{number(issueCount)}</span>
              ) : null}
            </button>
          ))}
        </div>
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
      <div class="panel-body" id={PANEL_ID} role="tabpanel" aria-labelledby={tabId(tab)}>
        {tab === 'goals' ? <GoalsTab document={document} /> : null}
        {tab === 'notes' ? <NotesTab docId={document.id} notes={document.notes} /> : null}
        {tab === 'feedback' ? <FeedbackTab document={document} actions={actions} /> : null}
      </div>
    </aside>
  );
}
