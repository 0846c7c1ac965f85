import type { RefObject } from 'preact';
import { useLayoutEffect, useRef } from 'preact/hooks';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { prefsStore } from '../settings/prefs-store';
import { SCREEN_START } from '../ui/screen-focus';
import { editorCounts, type EditorCounts } from './editor-counts';
import { surfaceExitStep, surfaceKeyCommand } from './editor-keys';
import type { EditorSession } from './editor-session';
import type { RunCommand } from './format-toolbar';
import { dropDecision } from './paper-clipboard';
import { useWritingRules } from './writing-rules';

/** The id of the question's text, which describes the surface to assistive technology. */
export const QUESTION_TEXT_ID = 'editor-question-text';
/** The id of the sentence that tells how to leave the text by keyboard. */
export const EXIT_HELP_ID = 'editor-exit-help';
/** Set on the surface while the next Tab leaves it; the status bar's key hint lights up. */
const EXIT_ARMED = 'data-exit-armed';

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
 * to the view: rendering changes only the element's own attributes. It is named by what is
 * being written ("Essay", "Letter" and so on), never by its placeholder, and described by the
 * question and by the way out for the keyboard.
 */
export function EditingSurface({
  session,
  surface,
  run,
  name,
}: {
  session: EditorSession;
  run: RunCommand;
  surface: RefObject<HTMLDivElement | null>;
  name: string;
}) {
  const { m } = useI18n();
  const { spellcheck } = useStore(prefsStore);
  const blank = isBlank(useStore(editorCounts));
  const { examConditions, locked } = useWritingRules();
  const exitArmed = useRef(false);

  useLayoutEffect(() => {
    session.open(surface.current!);
    return () => session.leave();
  }, [session]);

  const setArmed = (armed: boolean) => {
    exitArmed.current = armed;
    surface.current?.toggleAttribute(EXIT_ARMED, armed);
  };

  const onKeyDown = (event: KeyboardEvent) => {
    if (locked) return;
    const command = surfaceKeyCommand(event);
    const step = surfaceExitStep(exitArmed.current, event);
    setArmed(step.armed);
    if (command !== null) {
      event.preventDefault();
      run(command);
    } else if (step.tab === 'space') {
      event.preventDefault();
      session.insertTab();
    }
    // A Tab that leaves, and Shift+Tab, keep their default: the focus moves on or back.
  };

  return (
    <>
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
        aria-label={name}
        aria-describedby={`${QUESTION_TEXT_ID} ${EXIT_HELP_ID}`}
        aria-placeholder={blank ? m.editor.bodyPlaceholder : undefined}
        data-placeholder={m.editor.bodyPlaceholder}
        {...{ [SCREEN_START]: '' }}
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
        onKeyDown={onKeyDown}
        onBlur={() => {
          setArmed(false);
          session.flush();
        }}
      />
      <span id={EXIT_HELP_ID} class="visually-hidden">
        {m.editor.exitHelp}
      </span>
    </>
  );
}
