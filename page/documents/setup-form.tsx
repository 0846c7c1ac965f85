import type { I18n } from '../i18n/bind-i18n';
import { sampleQuestions } from './sample-questions';
import { SetupConditions } from './setup-conditions';
import { SetupQuestionAbout, SetupQuestionKinds } from './setup-question-bank';
import { nextSample, type SetupState } from './setup-state';
import { SetupStructures } from './setup-structures';
import { SetupTimer } from './setup-timer';
import { SetupTitle } from './setup-title';
import { SetupVisual } from './setup-visual';
import { structureTexts } from './structures';

interface SetupFormProps {
  i18n: I18n;
  state: SetupState;
  onChange: (next: SetupState) => void;
}

function QuestionLabel({ i18n, state, onChange }: SetupFormProps) {
  const { m } = i18n;
  const free = state.exam === 'free';
  return (
    <div class="setup-label-row">
      <label class="setup-label" for="setup-question">
        {m.setup.promptLabel}
        {free ? <span class="setup-optional"> ({m.common.optional})</span> : null}
      </label>
      {sampleQuestions(state.exam, state.task).length > 1 ? (
        <button type="button" class="setup-link" onClick={() => onChange(nextSample(state))}>
          {m.setup.shuffle}
        </button>
      ) : null}
    </div>
  );
}

/** The last step: the title, the question, the structure, the time limit and the word target. */
export function SetupForm(props: SetupFormProps) {
  const { i18n, state, onChange } = props;
  const { m } = i18n;
  const change = (changes: Partial<SetupState>) => onChange({ ...state, ...changes });

  return (
    <div class="setup-form">
      <SetupTitle
        i18n={i18n}
        placeholder={structureTexts(state.structure, m).name}
        value={state.title}
        onInput={(title) => change({ title })}
      />
      <div class="setup-field">
        <QuestionLabel {...props} />
        <SetupQuestionKinds {...props} />
        <textarea
          id="setup-question"
          class="textarea"
          rows={4}
          lang="en"
          placeholder={state.exam === 'free' ? m.setup.promptFree : m.setup.promptPlaceholder}
          value={state.question}
          onInput={(event) => change({ question: event.currentTarget.value })}
        />
        <SetupQuestionAbout i18n={i18n} state={state} />
        <SetupVisual {...props} />
      </div>
      <SetupStructures i18n={i18n} state={state} onChoose={(structure) => change({ structure })} />
      <SetupTimer i18n={i18n} state={state} onChange={change} />
      <div class="setup-field">
        <label class="setup-label" for="setup-target">
          {m.setup.targetLabel}
        </label>
        <input
          id="setup-target"
          class="input setup-target"
          type="number"
          min={0}
          max={5000}
          step={10}
          value={state.target}
          onInput={(event) => change({ target: event.currentTarget.value })}
        />
      </div>
      {state.exam === 'free' ? null : (
        <SetupConditions
          i18n={i18n}
          on={state.conditions}
          onChange={(conditions) => change({ conditions })}
        />
      )}
    </div>
  );
}
