import type { I18n } from '../i18n/bind-i18n';
import { SetupChip } from './setup-chip';
import { structureChoices } from './setup-choices';
import type { SetupState } from './setup-state';
import { BLANK_STRUCTURE, structureTexts } from './structures';

interface SetupStructuresProps {
  i18n: I18n;
  state: SetupState;
  onChoose: (structure: string) => void;
}

/** The structure of the session, offered only for a pair that has structures. */
export function SetupStructures({ i18n, state, onChoose }: SetupStructuresProps) {
  const { m } = i18n;
  const choices = structureChoices(state.exam, state.task);
  if (choices.length === 0) return null;
  return (
    <div class="setup-field">
      <span class="setup-label" id="setup-structure-label">
        {m.setup.structureLabel}
      </span>
      <div class="setup-chips" role="group" aria-labelledby="setup-structure-label">
        {choices.map((id) => (
          <SetupChip key={id} chosen={state.structure === id} onChoose={() => onChoose(id)}>
            {id === BLANK_STRUCTURE ? m.setup.structureNone : structureTexts(id, m).name}
          </SetupChip>
        ))}
      </div>
    </div>
  );
}
