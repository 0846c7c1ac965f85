import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { useIssueHighlights } from '../assessment/issue-highlights';
import { takeReveal } from '../assessment/reveal-request';
import type { LibraryDocument } from '../documents/document-record';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { prefsStore, updatePrefs } from '../settings/prefs-store';
import { Icon } from '../ui/icon';
import { EditingSurface } from './editing-surface';
import { editorActions } from './editor-actions';
import { EditorHeader, type PanelSwitches } from './editor-header';
import { checklistKind } from './editor-figures';
import { EditorSession } from './editor-session';
import { FormatToolbar, type RunCommand } from './format-toolbar';
import { OutlineRail } from './outline-rail';
import { PaperBar } from './paper-bar';
import { paperClipboardWatch } from './paper-clipboard';
import { PaperDeleteDialog } from './paper-delete';
import { QuestionCard } from './question-card';
import { SidePanel, type PanelTab } from './side-panel';
import { StatusBar } from './status-bar';
import { useEditorEvents } from './use-editor-events';
import { writingRules, WritingRulesContext, type WritingRules } from './writing-rules';
import './editor.css';

function historyKind(command: string): string {
  if (command === 'undo') return 'historyUndo';
  if (command === 'redo') return 'historyRedo';
  return command;
}

// Links the toolbar makes open outside the app and pass nothing about the page along, as
// links in every other document do.
function finishLinks(surface: HTMLElement): void {
  for (const link of surface.querySelectorAll('a[href]:not([rel])')) {
    link.setAttribute('rel', 'noreferrer noopener');
    link.setAttribute('target', '_blank');
  }
}

function RailToggle({
  side,
  label,
  onPress,
}: {
  side: string;
  label: string;
  onPress: () => void;
}) {
  return (
    <button
      type="button"
      class={`icon-btn sm rail-toggle ${side}`}
      title={label}
      aria-label={label}
      onClick={onPress}
    >
      <Icon name={side === 'left' ? 'panelLeft' : 'panel'} size={16} />
    </button>
  );
}

function screenClass(focus: boolean, rules: WritingRules): string {
  return [
    'editor-screen',
    focus && 'is-focus',
    rules.examConditions && 'is-exam',
    rules.locked && 'is-locked',
  ]
    .filter(Boolean)
    .join(' ');
}

/** One opening of a document: everything on the editor screen around its text. */
export function EditorView({ document }: { document: LibraryDocument }) {
  const { m } = useI18n();
  const prefs = useStore(prefsStore);
  const session = useMemo(() => new EditorSession(document.id), [document.id]);
  const surface = useRef<HTMLDivElement>(null);
  const actions = useMemo(() => editorActions(session, () => surface.current), [session]);
  const [focus, setFocus] = useState(false);
  const [chosenTab, setTab] = useState<PanelTab>('goals');
  // A paper's rules change when its time runs out, which writes its end into the document.
  const rules = writingRules(document, Date.now());
  // Under exam conditions only the notes stay, as scratch paper.
  const tab = rules.examConditions ? 'notes' : chosenTab;
  useEditorEvents(session, actions, { on: focus, set: setFocus });
  useIssueHighlights(surface, document.id, tab === 'feedback' && !focus);
  useEffect(() => session.followDocument(document.content), [session, document.content]);
  useEffect(() => {
    const reveal = takeReveal(document.id);
    if (!reveal) return;
    // The surface receives its text in its own effect; the passage is looked for once it has.
    const timer = setTimeout(() => actions.goToIssue(reveal.issue, reveal.assessedText), 0);
    return () => clearTimeout(timer);
  }, [actions, document.id]);

  const switches: PanelSwitches = {
    focus,
    toggleFocus: () => setFocus(!focus),
    toggleOutline: () => updatePrefs({ leftRail: !prefs.leftRail }),
    togglePanel: () => updatePrefs({ rightRail: !prefs.rightRail }),
  };
  const run: RunCommand = (command, value) => {
    const element = surface.current;
    if (!element || rules.locked) return;
    // Focusing the surface may move the caret; the selection the command is for is put back.
    const selection = window.getSelection();
    const kept =
      selection && selection.rangeCount > 0 && element.contains(selection.anchorNode)
        ? selection.getRangeAt(0).cloneRange()
        : null;
    element.focus({ preventScroll: true });
    if (kept) {
      selection!.removeAllRanges();
      selection!.addRange(kept);
    }
    try {
      window.document.execCommand(command, false, value);
    } catch {
      // A command the surface does not know changes nothing.
    }
    if (command === 'createLink') finishLinks(element);
    session.edit(historyKind(command));
  };
  const showLeft = prefs.leftRail && !focus;
  const showRight = prefs.rightRail && !focus;

  return (
    <WritingRulesContext.Provider value={rules}>
      <div class={screenClass(focus, rules)} {...paperClipboardWatch(rules.paper)}>
        <EditorHeader document={document} actions={actions} switches={switches} />
        <PaperBar docId={document.id} />
        <div class="editor-body">
          {showLeft ? (
            <OutlineRail
              templateId={document.templateId}
              goToBlock={(index) => session.goToBlock(index)}
              close={switches.toggleOutline}
            />
          ) : focus ? null : (
            <RailToggle
              side="left"
              label={m.editor.toggleOutline}
              onPress={switches.toggleOutline}
            />
          )}
          <main class="editor-stage">
            <h1 class="visually-hidden">{document.title || m.editor.titlePlaceholder}</h1>
            <div class="stage-scroll">
              {rules.locked ? null : <FormatToolbar run={run} />}
              <div class="stage-column">
                <QuestionCard
                  docId={document.id}
                  prompt={document.prompt}
                  visual={document.visual}
                />
                <div class="editor-sheet">
                  <EditingSurface
                    session={session}
                    surface={surface}
                    run={run}
                    name={m.editor.surfaceName[checklistKind(document.exam, document.task)]}
                  />
                </div>
              </div>
            </div>
            <StatusBar focus={focus} toggleFocus={switches.toggleFocus} />
          </main>
          {showRight ? (
            <SidePanel
              document={document}
              actions={actions}
              tab={tab}
              setTab={setTab}
              close={switches.togglePanel}
            />
          ) : focus ? null : (
            <RailToggle side="right" label={m.editor.togglePanel} onPress={switches.togglePanel} />
          )}
        </div>
        <PaperDeleteDialog />
      </div>
    </WritingRulesContext.Provider>
  );
}
