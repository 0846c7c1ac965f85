import type { ComponentChildren } from 'preact';
import { useI18n } from '../i18n';
import { Icon } from './icon';

export interface DialogHeadProps {
  /** The dialog's heading, which also names it. */
  title: ComponentChildren;
  /** A line under the heading that says what the dialog is for. */
  subtitle?: ComponentChildren;
  onClose: () => void;
  /** True while the dialog is busy with something that must not be left half done. */
  closeDisabled?: boolean;
}

/** The head of a dismissable dialog: its heading, an optional subtitle and the close button. */
export function DialogHead({ title, subtitle, onClose, closeDisabled = false }: DialogHeadProps) {
  const close = useI18n().m.common.close;
  const heading = <h2 class="dialog-title">{title}</h2>;
  return (
    <div class="dialog-head">
      {subtitle === undefined ? (
        heading
      ) : (
        <div>
          {heading}
          <p class="dialog-subtitle">{subtitle}</p>
        </div>
      )}
      <button
        type="button"
        class="icon-btn"
        aria-label={close}
        title={close}
        disabled={closeDisabled}
        onClick={onClose}
      >
        <Icon name="close" />
      </button>
    </div>
  );
}
