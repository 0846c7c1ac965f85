import type { I18n } from '../i18n/bind-i18n';
import { Switch } from '../ui/switch';

interface SetupConditionsProps {
  i18n: I18n;
  on: boolean;
  onChange: (on: boolean) => void;
}

/** The switch for exam conditions, with what they hold back until the end. */
export function SetupConditions({ i18n, on, onChange }: SetupConditionsProps) {
  const { setup } = i18n.m.paper;
  return (
    <div class="setup-field setup-conditions">
      <div class="setup-conditions-row">
        <span class="setup-label" id="setup-conditions-label">
          {setup.conditions}
        </span>
        <Switch checked={on} onChange={onChange} label={setup.conditions} />
      </div>
      <p class="setup-conditions-hint" id="setup-conditions-hint">
        {setup.conditionsHint}
      </p>
    </div>
  );
}
