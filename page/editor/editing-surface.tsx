import type { RefObject } from 'preact';
import { useLayoutEffect } from 'preact/hooks';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { prefsStore } from '../settings/prefs-store';
import { editorCounts, type EditorCounts } from './editor-counts';
import { editorKey, surfaceKeyCommand } from './editor-keys';
import type { EditorSession } from './editor-session';
import type { RunCommand } from './format-toolbar';
import { dropDecision } from './paper-clipboard';
import { useWritingRules } from './writing-rules';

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
  const { examConditions, locked } = useWritingRules();

  useLayoutEffect(() => {
    session.open(surface.current!);
    return () => session.leave();
  }, [session]);

  return (
    <div
      ref={surface}
      class={blank ? 'editor-surface is-blank' : 'editor-surface'}
      contentEditable={locked ? 'false' : 'true'}
      // Under exam conditions the surface marks no misspelling, as the exam's own does not; the
      // web view has no other correction of text to turn off.
      spellcheck={spellcheck && !examConditions}
      lang="en"
      role="textbox"
      aria-multiline="true"
      aria-readonly={locked ? 'true' : undefined}
      aria-label={m.editor.bodyPlaceholder}
      data-placeholder={m.editor.bodyPlaceholder}
      onInput={(event) => session.edit((event as InputEvent).inputType || 'insertText')}
      onPaste={(event) => {
        event.preventDefault();
        session.paste(event.clipboardData?.getData('text/plain') ?? '');
      }}
      onDrop={(event) => {
        if (locked || (examConditions && dropDecision() === 'refuse')) {
          event.preventDefault();
          if (!locked) session.refuseOutsideText();
        }
      }}
      onKeyDown={(event) => {
        if (locked) return;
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
