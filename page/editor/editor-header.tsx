import { examTaskLabel } from '../documents/exam-task-label';
import type { LibraryDocument } from '../documents/document-record';
import { updateDocument } from '../documents/library-operations';
import { saveState } from '../documents/library-stores';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { Mark } from '../ui/mark';
import { Menu, type MenuEntry } from '../ui/menu';
import { Spinner } from '../ui/spinner';
import { WindowControlBar } from '../ui/window-control-bar';
import { useAssessing } from './assess-state';
import type { EditorActions } from './editor-actions';
import { editorCounts } from './editor-counts';
import { TimerPill } from './timer-pill';
import { useWritingRules } from './writing-rules';

export interface PanelSwitches {
  focus: boolean;
  toggleFocus(): void;
  toggleOutline(): void;
  togglePanel(): void;
}

function WordsPill({ target }: { target: number }) {
  const { m, number } = useI18n();
  const { words } = useStore(editorCounts);
  const done = target > 0 && words >= target;
  return (
    <span class={done ? 'words-pill is-done' : 'words-pill'} title={m.editor.target}>
      <span class="tabular">{number(words)}</span>
      {target > 0 ? (
        <>
          <span class="words-pill-target tabular">/ {number(target)}</span>
          <span class="words-pill-bar" aria-hidden="true">
            <span style={{ width: `${Math.min(1, words / target) * 100}%` }} />
          </span>
        </>
      ) : null}
    </span>
  );
}

function lastPathPart(path: string): string {
  return path.split(/[\\/]/).filter(Boolean).pop() ?? path;
}

function SaveStatus({ filePath }: { filePath?: string }) {
  const { m, fmt } = useI18n();
  const { state } = useStore(saveState);
  const text =
    state === 'error'
      ? m.editor.saveError
      : state === 'saving'
        ? m.editor.saving
        : filePath
          ? fmt(m.editor.savedLinked, { file: lastPathPart(filePath) })
          : m.editor.saved;
  return (
    <span class={`save-status is-${state}`} title={text} role="status">
      <span class="save-status-dot" aria-hidden="true" />
      <span class="save-status-text">{text}</span>
    </span>
  );
}

function AssessButton({ docId, assess }: { docId: string; assess: () => void }) {
  const { m } = useI18n();
  const assessing = useAssessing(docId);
  return (
    <button
      type="button"
      class="btn spark sm editor-assess"
      title={`${m.editor.assess} (Ctrl+Enter)`}
      onClick={assess}
    >
      {assessing ? <Spinner /> : <Icon name="sparkle" size={16} />}
      {assessing ? m.editor.assessing : m.editor.assess}
    </button>
  );
}

function menuEntries(
  document: LibraryDocument,
  actions: EditorActions,
  switches: PanelSwitches,
  m: ReturnType<typeof useI18n>['m'],
): MenuEntry[] {
  const report: MenuEntry[] =
    document.assessments.length > 0
      ? [
          { label: m.editor.menu.report, icon: 'chart', onSelect: actions.openReport },
          { kind: 'sep' },
        ]
      : [];
  return [
    ...report,
    {
      label: m.editor.menu.saveAs,
      icon: 'save',
      kbd: 'Ctrl Shift S',
      onSelect: () => void actions.saveAs(),
    },
    { label: m.editor.menu.export, icon: 'share', onSelect: actions.exportDocument },
    { label: m.editor.menu.duplicate, icon: 'copy', onSelect: actions.duplicate },
    { kind: 'sep' },
    {
      label: switches.focus ? m.editor.focusLeave : m.editor.focus,
      icon: 'focus',
      kbd: 'Ctrl Shift F',
      onSelect: switches.toggleFocus,
    },
    { label: m.editor.toggleOutline, icon: 'panelLeft', onSelect: switches.toggleOutline },
    { label: m.editor.togglePanel, icon: 'panel', onSelect: switches.togglePanel },
    { kind: 'sep' },
    { label: m.editor.menu.delete, icon: 'trash', danger: true, onSelect: actions.remove },
  ];
}

/** The editor's title bar: the way home, the draft's name and figures, and its actions. */
export function EditorHeader({
  document,
  actions,
  switches,
}: {
  document: LibraryDocument;
  actions: EditorActions;
  switches: PanelSwitches;
}) {
  const { m } = useI18n();
  const { examConditions, locked } = useWritingRules();
  return (
    <header class="editor-header" data-drag-region>
      <button type="button" class="btn ghost sm editor-home" onClick={actions.goHome}>
        <Icon name="arrowLeft" size={16} />
        {m.editor.backHome}
      </button>
      <Mark size={22} />
      <input
        class="editor-title"
        value={document.title}
        placeholder={m.editor.titlePlaceholder}
        spellcheck={false}
        readOnly={locked}
        aria-label={m.editor.titleLabel}
        onInput={(event) => updateDocument(document.id, { title: event.currentTarget.value })}
      />
      <span class="editor-chip">{examTaskLabel(document)}</span>
      <div class="editor-header-centre" data-drag-region>
        <TimerPill />
        {/* The word count stays under exam conditions, as in the exams on computer; the target
            does not. */}
        <WordsPill target={examConditions ? 0 : document.target} />
      </div>
      <SaveStatus filePath={document.filePath} />
      {examConditions ? null : <AssessButton docId={document.id} assess={actions.assess} />}
      <Menu label={m.editor.menu.title} entries={menuEntries(document, actions, switches, m)} />
      <WindowControlBar />
    </header>
  );
}
