import { useEffect, useState } from 'preact/hooks';
import { updateDocument } from '../documents/library-operations';
import { VisualPanel } from '../documents/visual/visual-panel';
import type { Visual } from '../documents/visual/visual-record';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { QUESTION_TEXT_ID } from './editing-surface';
import { useWritingRules } from './writing-rules';

interface QuestionCardProps {
  docId: string;
  prompt: string;
  visual?: Visual;
}

/**
 * The exam question above the sheet, with the chart, table, process or maps it is about, which
 * the writer may edit or fold away.
 */
export function QuestionCard({ docId, prompt, visual }: QuestionCardProps) {
  const i18n = useI18n();
  const { m } = i18n;
  const { locked } = useWritingRules();
  const [hidden, setHidden] = useState(false);
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState(prompt);
  // The field follows the stored question when it changes elsewhere.
  useEffect(() => setDraft(prompt), [prompt]);

  const save = () => {
    updateDocument(docId, { prompt: draft.trim() });
    setEditing(false);
  };
  return (
    <section class={hidden ? 'question-card is-hidden' : 'question-card'}>
      <div class="question-head">
        <span class="eyebrow">{m.editor.promptEyebrow}</span>
        <span class="question-tools">
          {editing || locked ? null : (
            <button
              type="button"
              class="icon-btn sm"
              title={m.editor.promptEdit}
              aria-label={m.editor.promptEdit}
              onClick={() => {
                setHidden(false);
                setEditing(true);
              }}
            >
              <Icon name="edit" size={16} />
            </button>
          )}
          <button
            type="button"
            class="btn ghost sm question-toggle"
            aria-expanded={!hidden}
            onClick={() => setHidden(!hidden)}
          >
            {hidden ? m.editor.promptShow : m.editor.promptHide}
            <Icon name={hidden ? 'chevronDown' : 'chevronRight'} size={14} />
          </button>
        </span>
      </div>
      {hidden ? null : editing ? (
        <div class="question-edit">
          <textarea
            class="textarea"
            rows={4}
            value={draft}
            aria-label={m.editor.promptEyebrow}
            lang="en"
            autoFocus
            onInput={(event) => setDraft(event.currentTarget.value)}
          />
          <div class="question-edit-actions">
            {visual ? (
              <button
                type="button"
                class="btn ghost sm question-visual-remove"
                onClick={() => updateDocument(docId, { visual: undefined })}
              >
                <Icon name="trash" size={14} />
                {m.visual.own.remove}
              </button>
            ) : null}
            <button
              type="button"
              class="btn ghost sm"
              onClick={() => {
                setDraft(prompt);
                setEditing(false);
              }}
            >
              {m.common.cancel}
            </button>
            <button type="button" class="btn primary sm" onClick={save}>
              {m.editor.promptSave}
            </button>
          </div>
        </div>
      ) : (
        // The question is English, whatever the interface's language; it describes the text.
        <p
          class={prompt ? 'question-text' : 'question-text is-empty'}
          id={prompt ? QUESTION_TEXT_ID : undefined}
          lang={prompt ? 'en' : undefined}
        >
          {prompt || m.editor.promptEmpty}
        </p>
      )}
      {!hidden && visual ? <VisualPanel i18n={i18n} visual={visual} /> : null}
    </section>
  );
}
