import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import type { SetupState } from './setup-state';
import { sessionLength, sessionTime } from './setup-texts';

interface SetupFooterProps {
  i18n: I18n;
  state: SetupState;
  onCancel: () => void;
  onBack: () => void;
  onNext: () => void;
  onStart: () => void;
}

/** The dialog's foot: the way back, the summary of the session and the way on. */
export function SetupFooter({ i18n, state, onCancel, onBack, onNext, onStart }: SetupFooterProps) {
  const { m } = i18n;
  const last = state.step === 2;
  return (
    <div class="dialog-foot setup-foot">
      {state.step === 0 ? (
        <button type="button" class="btn ghost" onClick={onCancel}>
          {m.common.cancel}
        </button>
      ) : (
        <button type="button" class="btn ghost" onClick={onBack}>
          {m.common.back}
        </button>
      )}
      <span class="setup-summary tabular">
        {last
          ? i18n.fmt(m.setup.summary, {
              time: sessionTime(i18n, state),
              length: sessionLength(i18n, state),
            })
          : null}
      </span>
      {last ? (
        <button type="button" class="btn spark" onClick={onStart}>
          <Icon name="feather" size={17} />
          {state.paper ? m.paper.setup.start : m.setup.start}
        </button>
      ) : (
        <button type="button" class="btn primary" onClick={onNext}>
          {m.common.next}
        </button>
      )}
    </div>
  );
}
