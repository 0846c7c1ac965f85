import type { I18n } from '../i18n/bind-i18n';
import { useFocusOnMount } from './setup-focus';

interface SetupTitleProps {
  i18n: I18n;
  /** The name the session gets when the writer types none. */
  placeholder: string;
  value: string;
  onInput: (title: string) => void;
}

/** The title field that opens the last step; the step starts on it, whichever way it came. */
export function SetupTitle({ i18n, placeholder, value, onInput }: SetupTitleProps) {
  const title = useFocusOnMount<HTMLInputElement>();
  return (
    <div class="setup-field">
      <label class="setup-label" for="setup-title">
        {i18n.m.setup.titleLabel}
      </label>
      <input
        ref={title}
        id="setup-title"
        class="input"
        placeholder={placeholder}
        value={value}
        onInput={(event) => onInput(event.currentTarget.value)}
      />
    </div>
  );
}
