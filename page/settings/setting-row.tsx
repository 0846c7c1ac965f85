import type { ComponentChildren } from 'preact';

interface SettingRowProps {
  name: ComponentChildren;
  hint?: ComponentChildren;
  /** Ties the name to its control for assistive technology, when the control is a field. */
  htmlFor?: string;
  children?: ComponentChildren;
}

/** One setting: its name (and hint) at the left, its control at the right. */
export function SettingRow({ name, hint, htmlFor, children }: SettingRowProps) {
  return (
    <div class="setting-row">
      <div class="setting-text">
        {htmlFor ? (
          <label class="setting-name" for={htmlFor}>
            {name}
          </label>
        ) : (
          <p class="setting-name">{name}</p>
        )}
        {hint ? <p class="setting-hint">{hint}</p> : null}
      </div>
      <div class="setting-control">{children}</div>
    </div>
  );
}
