import { useState } from 'preact/hooks';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { bankQuestionOf } from './bank/question-bank';
import { ownChartQuestion } from './bank/own-question';
import type { SetupState } from './setup-state';
import { ChartDraftDialog } from './visual/chart-draft-dialog';
import { draftOf, emptyDraft } from './visual/chart-draft';
import { VisualPanel } from './visual/visual-panel';
import { isChart, type ChartVisual } from './visual/visual-record';

interface SetupVisualProps {
  i18n: I18n;
  state: SetupState;
  onChange: (next: SetupState) => void;
}

/** Whether a session of this pair can carry a visual: Academic Task 1 is about one. */
function takesVisual(state: SetupState): boolean {
  return state.exam === 'ielts_academic' && state.task === 'task1';
}

/**
 * The writer's chart becomes the question's visual. A question still the sample's own (or none)
 * is replaced by one about the new chart; a question the writer typed is left as it stands.
 */
export function withOwnChart(state: SetupState, chart: ChartVisual): SetupState {
  const sample =
    state.question.trim() === '' || bankQuestionOf(state.exam, state.task, state.question);
  return { ...state, visual: chart, question: sample ? ownChartQuestion(chart) : state.question };
}

/**
 * The question's visual under the question: the drawing with its text version, and the ways to
 * replace it with the writer's own figures, to change those, or to go without a visual.
 */
export function SetupVisual({ i18n, state, onChange }: SetupVisualProps) {
  const { m } = i18n;
  const [editing, setEditing] = useState(false);
  if (!takesVisual(state) && !state.visual) return null;
  const own =
    state.visual && isChart(state.visual) && !bankQuestionOf(state.exam, state.task, state.question)
      ? state.visual
      : null;
  return (
    <div class="setup-visual">
      {state.visual ? <VisualPanel i18n={i18n} visual={state.visual} /> : null}
      <div class="setup-visual-tools">
        {takesVisual(state) ? (
          <button type="button" class="btn secondary sm" onClick={() => setEditing(true)}>
            <Icon name={own ? 'edit' : 'chart'} size={15} />
            {own ? m.visual.own.edit : m.visual.own.open}
          </button>
        ) : null}
        {state.visual ? (
          <button
            type="button"
            class="btn ghost sm"
            onClick={() => onChange({ ...state, visual: null })}
          >
            <Icon name="trash" size={15} />
            {m.visual.own.remove}
          </button>
        ) : null}
      </div>
      {editing ? (
        <ChartDraftDialog
          i18n={i18n}
          initial={own ? draftOf(own) : emptyDraft()}
          onUse={(chart) => {
            setEditing(false);
            onChange(withOwnChart(state, chart));
          }}
          onClose={() => setEditing(false)}
        />
      ) : null}
    </div>
  );
}
