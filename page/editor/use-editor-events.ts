import { useEffect, useRef } from 'preact/hooks';
import { FLUSH_EVENT } from '../shell/flush-event';
import { overlays } from '../shell/overlays';
import type { EditorActions } from './editor-actions';
import { editorKey } from './editor-keys';
import type { EditorSession } from './editor-session';

/** Focus mode as the key handler sees it: whether it is on, and how to change it. */
export interface FocusSwitch {
  on: boolean;
  set(on: boolean): void;
}

function handleKey(event: KeyboardEvent, actions: EditorActions, focus: FocusSwitch): void {
  const key = editorKey(event);
  if (key === null || key === 'tab') return;
  if (key === 'escape') {
    // An Escape that closed a menu, a pop-over or a dialog has done its one thing.
    if (event.defaultPrevented) return;
    const open = overlays.get();
    if (focus.on && !open.assess && !open.commands) focus.set(false);
    return;
  }
  event.preventDefault();
  if (key === 'assess') actions.assess();
  else if (key === 'saveAs') void actions.saveAs();
  else if (key === 'save') void actions.save();
  else focus.set(!focus.on);
}

/**
 * The editor's page-wide listeners while it is shown: its keys, the selection for the active
 * paragraph, and every occasion on which the text must be written at once (the shell's flush
 * event, the page being hidden, a dialog opening over the editor).
 */
export function useEditorEvents(
  session: EditorSession,
  actions: EditorActions,
  focus: FocusSwitch,
): void {
  const latest = useRef(focus);
  latest.current = focus;

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => handleKey(event, actions, latest.current);
    const onFlush = () => session.flush();
    const onSelection = () => session.followSelection();
    const onVisibility = () => {
      if (document.visibilityState === 'hidden') session.flushAndSave();
    };
    window.addEventListener('keydown', onKey);
    window.addEventListener(FLUSH_EVENT, onFlush);
    document.addEventListener('selectionchange', onSelection);
    document.addEventListener('visibilitychange', onVisibility);
    // The assessment and export dialogs read the document, so it is written before they open.
    const stopOverlays = overlays.subscribe(onFlush);
    return () => {
      window.removeEventListener('keydown', onKey);
      window.removeEventListener(FLUSH_EVENT, onFlush);
      document.removeEventListener('selectionchange', onSelection);
      document.removeEventListener('visibilitychange', onVisibility);
      stopOverlays();
    };
  }, [session, actions]);
}
