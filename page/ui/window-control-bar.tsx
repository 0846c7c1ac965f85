import { isHostMode } from '../foundation/host-bridge';
import { windowControls } from '../foundation/window-controls';
import { Icon } from './icon';

export interface WindowControlLabels {
  minimize: string;
  maximize: string;
  close: string;
}

interface ControlButtonProps {
  label: string;
  icon: string;
  iconSize: number;
  extraClass?: string;
  run: () => Promise<void>;
}

function ControlButton({ label, icon, iconSize, extraClass, run }: ControlButtonProps) {
  return (
    <button
      type="button"
      class={extraClass ? `window-control ${extraClass}` : 'window-control'}
      title={label}
      aria-label={label}
      // A failed window operation leaves the window as it was; there is nothing to tell the user.
      onClick={() => void run().catch(() => undefined)}
    >
      <Icon name={icon} size={iconSize} />
    </button>
  );
}

/** Minimize, maximize or restore, and close: the frameless window's own buttons, in host mode only. */
export function WindowControlBar({ labels }: { labels: WindowControlLabels }) {
  if (!isHostMode) return null;
  return (
    <div class="window-controls">
      <ControlButton
        label={labels.minimize}
        icon="minimize"
        iconSize={16}
        run={windowControls.minimize}
      />
      <ControlButton
        label={labels.maximize}
        icon="maximize"
        iconSize={14}
        run={windowControls.toggleMaximize}
      />
      <ControlButton
        label={labels.close}
        icon="close"
        iconSize={16}
        extraClass="close"
        run={windowControls.close}
      />
    </div>
  );
}
