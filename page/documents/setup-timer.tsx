import { useEffect, useRef } from 'preact/hooks';
import type { I18n } from '../i18n/bind-i18n';
import { SetupChip } from './setup-chip';
import { timerChoices } from './setup-choices';
import { fieldNumber } from './setup-document';
import type { SetupState } from './setup-state';

interface SetupTimerProps {
  i18n: I18n;
  state: SetupState;
  onChange: (changes: Pick<SetupState, 'limit' | 'customTime'>) => void;
  /** The minutes offered as chips instead of the task's usual ones; a paper offers no "Untimed". */
  choices?: readonly number[];
}

/** The time limit: the usual minutes, untimed, or a custom number of minutes. */
export function SetupTimer({ i18n, state, onChange, choices }: SetupTimerProps) {
  const { m } = i18n;
  const limit = fieldNumber(state.limit);
  const custom = useRef<HTMLInputElement>(null);
  const choose = (minutes: number) => onChange({ limit: String(minutes), customTime: false });

  // Turning custom time on is asking to type minutes, so the field takes the focus.
  useEffect(() => {
    if (state.customTime) custom.current?.focus();
  }, [state.customTime]);

  return (
    <div class="setup-field">
      <span class="setup-label" id="setup-timer-label">
        {m.setup.timerLabel}
      </span>
      <div class="setup-chips" role="group" aria-labelledby="setup-timer-label">
        {(choices ?? timerChoices(state.exam, state.task)).map((minutes) => (
          <SetupChip
            key={minutes}
            chosen={!state.customTime && limit === minutes}
            onChoose={() => choose(minutes)}
          >
            {i18n.plural(m.common.minutes, minutes)}
          </SetupChip>
        ))}
        {choices ? null : (
          <SetupChip chosen={!state.customTime && limit === 0} onChoose={() => choose(0)}>
            {m.common.untimed}
          </SetupChip>
        )}
        <SetupChip
          chosen={state.customTime}
          onChoose={() => onChange({ limit: state.limit, customTime: true })}
        >
          {m.setup.custom}
        </SetupChip>
        {state.customTime ? (
          <input
            ref={custom}
            class="input setup-minutes"
            type="number"
            min={1}
            max={240}
            aria-label={m.setup.customMinutes}
            placeholder={m.setup.customMinutes}
            value={limit === 0 ? '' : state.limit}
            onInput={(event) => onChange({ limit: event.currentTarget.value, customTime: true })}
          />
        ) : null}
      </div>
    </div>
  );
}
