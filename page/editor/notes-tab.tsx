import { useEffect, useRef, useState } from 'preact/hooks';
import { getDocument, updateDocument } from '../documents/library-operations';
import { useI18n } from '../i18n/use-i18n';
import { showToast } from '../ui/toast-store';
import { pasteIntoPaper } from './paper-clipboard';
import { useWritingRules } from './writing-rules';

/** The pause in typing after which the notes are written. */
export const NOTES_DELAY_MS = 350;

/**
 * Private notes kept with the draft. The field holds a working copy that is written after a
 * short pause, at once when the field is left, and when the tab goes away with notes unwritten.
 */
export function NotesTab({ docId, notes }: { docId: string; notes: string }) {
  const { m } = useI18n();
  const { examConditions, paper } = useWritingRules();
  const [copy, setCopy] = useState(notes);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const latest = useRef(copy);
  latest.current = copy;

  const write = () => {
    clearTimeout(timer.current);
    timer.current = undefined;
    const current = getDocument(docId);
    if (current && current.notes !== latest.current) {
      updateDocument(docId, { notes: latest.current });
    }
  };

  useEffect(() => () => write(), [docId]);

  return (
    <div class="panel-tab notes-tab">
      <textarea
        class="textarea notes-field"
        value={copy}
        placeholder={m.editor.notesPlaceholder}
        aria-label={m.editor.notes}
        onInput={(event) => {
          setCopy(event.currentTarget.value);
          latest.current = event.currentTarget.value;
          clearTimeout(timer.current);
          timer.current = setTimeout(write, NOTES_DELAY_MS);
        }}
        onBlur={write}
        // Notes are scratch paper within the paper: under exam conditions nothing from outside
        // comes in this way either.
        onPaste={(event) => {
          const text = event.clipboardData?.getData('text/plain') ?? '';
          if (examConditions && paper && pasteIntoPaper(paper.id, text) === 'refuse') {
            event.preventDefault();
            showToast(m.paper.bar.pasteRefused);
          }
        }}
      />
      <p class="panel-hint">{m.editor.notesHint}</p>
    </div>
  );
}
