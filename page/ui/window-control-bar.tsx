import { isHostMode } from '../foundation/host-bridge';
import { windowControls } from '../foundation/window-controls';
import { useI18n } from '../i18n';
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

function WindowButtons({ labels }: { labels: WindowControlLabels | undefined }) {
  const { m } = useI18n();
  const names = labels ?? m.window;
  return (
    <div class="window-controls">
      <ControlButton
        label={names.minimize}
        icon="minimize"
        iconSize={16}
        run={windowControls.minimize}
      />
      <ControlButton
        label={names.maximize}
        icon="maximize"
        iconSize={14}
        run={windowControls.toggleMaximize}
      />
      <ControlButton
        label={names.close}
        icon="close"
        iconSize={16}
        extraClass="close"
        run={windowControls.close}
      />
    </div>
  );
}

/**
 * Minimize, maximize or restore, and close: the frameless window's own buttons, in host mode
 * only. The button names come from the catalog unless `labels` gives others.
 */
export function WindowControlBar({ labels }: { labels?: WindowControlLabels }) {
  return isHostMode ? <WindowButtons labels={labels} /> : null;
}
