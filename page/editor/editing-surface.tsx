import type { RefObject } from 'preact';
import { useLayoutEffect } from 'preact/hooks';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { prefsStore } from '../settings/prefs-store';
import { editorCounts, type EditorCounts } from './editor-counts';
import { editorKey, surfaceKeyCommand } from './editor-keys';
import type { EditorSession } from './editor-session';
import type { RunCommand } from './format-toolbar';

// Nothing written and no planned paragraph waiting: the surface shows its placeholder.
function isBlank(counts: EditorCounts): boolean {
  return (
    counts.characters === 0 &&
    counts.blocks.length <= 1 &&
    counts.blocks.every((block) => !block.hinted)
  );
}

/**
 * The sheet's editable text. Its content belongs to the editing surface and the session, never
 * to the view: rendering changes only the element's own attributes.
 */
export function EditingSurface({
  session,
  surface,
  run,
}: {
  session: EditorSession;
  run: RunCommand;
  surface: RefObject<HTMLDivElement | null>;
}) {
  const { m } = useI18n();
  const { spellcheck } = useStore(prefsStore);
  const blank = isBlank(useStore(editorCounts));

  useLayoutEffect(() => {
    session.open(surface.current!);
    return () => session.leave();
  }, [session]);

  return (
    <div
      ref={surface}
      class={blank ? 'editor-surface is-blank' : 'editor-surface'}
      contentEditable
      spellcheck={spellcheck}
      lang="en"
      role="textbox"
      aria-multiline="true"
      aria-label={m.editor.bodyPlaceholder}
      data-placeholder={m.editor.bodyPlaceholder}
      onInput={(event) => session.edit((event as InputEvent).inputType || 'insertText')}
      onPaste={(event) => {
        event.preventDefault();
        session.paste(event.clipboardData?.getData('text/plain') ?? '');
      }}
      onKeyDown={(event) => {
        const command = surfaceKeyCommand(event);
        if (command !== null) {
          event.preventDefault();
          run(command);
        } else if (editorKey(event) === 'tab') {
          event.preventDefault();
          session.insertTab();
        }
      }}
      onBlur={() => session.flush()}
    />
  );
}
