import type { I18n } from '../i18n/bind-i18n';
import { cefrLastTasks, PAPER_MINUTES } from './paper-tasks';
import { sampleQuestions } from './sample-questions';
import { SetupChip } from './setup-chip';
import { SetupConditions } from './setup-conditions';
import { paperTitle } from './setup-document';
import {
  choosePaperTask,
  nextPaperSample,
  withPaperQuestion,
  withPaperVisual,
  type PaperTaskChoice,
  type SetupState,
} from './setup-state';
import { taskTexts } from './setup-texts';
import { SetupTimer } from './setup-timer';
import { SetupTitle } from './setup-title';
import { SetupVisual } from './setup-visual';

interface PaperFormProps {
  i18n: I18n;
  state: SetupState;
  onChange: (next: SetupState) => void;
}

/** CEFR's last task is an essay or an article, as the writer chooses. */
function LastTaskChoice({
  i18n,
  state,
  index,
  choice,
  onChange,
}: PaperFormProps & { index: number; choice: PaperTaskChoice }) {
  const { m } = i18n;
  if (!cefrLastTasks.includes(choice.task)) return null;
  const labelId = `setup-paper-kind-${index}`;
  return (
    <div class="setup-paper-kind">
      <span class="setup-label" id={labelId}>
        {m.paper.setup.lastTaskAs}
      </span>
      <div class="setup-chips" role="group" aria-labelledby={labelId}>
        {cefrLastTasks.map((task) => (
          <SetupChip
            key={task}
            chosen={choice.task === task}
            onChoose={() => onChange(choosePaperTask(state, index, task))}
          >
            {m.taskShort[task]}
          </SetupChip>
        ))}
      </div>
    </div>
  );
}

/**
 * One task of the paper: its name, its question with the way to the next sample question, and
 * the question's visual, which the writer may replace with a chart of their own.
 */
function PaperTaskField(props: PaperFormProps & { index: number; choice: PaperTaskChoice }) {
  const { i18n, state, index, choice, onChange } = props;
  const { m } = i18n;
  const id = `setup-paper-question-${index}`;
  return (
    <div class="setup-field setup-paper-task">
      <LastTaskChoice {...props} />
      <div class="setup-label-row">
        <label class="setup-label" for={id}>
          {taskTexts(m, state.exam, choice.task).name}
        </label>
        {sampleQuestions(state.exam, choice.task).length > 1 ? (
          <button
            type="button"
            class="setup-link"
            onClick={() => onChange(nextPaperSample(state, index))}
          >
            {m.setup.shuffle}
          </button>
        ) : null}
      </div>
      <textarea
        id={id}
        class="textarea"
        rows={3}
        placeholder={m.setup.promptPlaceholder}
        value={choice.question}
        onInput={(event) => onChange(withPaperQuestion(state, index, event.currentTarget.value))}
      />
      <SetupVisual
        i18n={i18n}
        state={{ ...state, task: choice.task, question: choice.question, visual: choice.visual }}
        onChange={({ question, visual }) =>
          onChange(withPaperVisual(state, index, { question, visual }))
        }
      />
    </div>
  );
}

/**
 * The last step for a full paper: its title, a question for every task (a sample, or the
 * writer's own), the time for the whole paper and exam conditions.
 */
export function SetupPaperForm(props: PaperFormProps) {
  const { i18n, state, onChange } = props;
  const { m } = i18n;
  const change = (changes: Partial<SetupState>) => onChange({ ...state, ...changes });
  return (
    <div class="setup-form">
      <SetupTitle
        i18n={i18n}
        placeholder={paperTitle({ ...state, title: '' }, m)}
        value={state.title}
        onInput={(title) => change({ title })}
      />
      {state.paperTasks.map((choice, index) => (
        <PaperTaskField key={index} {...props} index={index} choice={choice} />
      ))}
      <SetupTimer i18n={i18n} state={state} onChange={change} choices={[PAPER_MINUTES]} />
      <SetupConditions
        i18n={i18n}
        on={state.conditions}
        onChange={(conditions) => change({ conditions })}
      />
    </div>
  );
}
