import { useI18n } from '../i18n/use-i18n';
import { WindowControlBar } from '../ui/window-control-bar';

/** The main column's title bar: empty space that moves the window, and the window's buttons. */
export function TopBar() {
  const { m } = useI18n();
  return (
    <div class="top-bar" data-drag-region>
      <div class="top-bar-space" data-drag-region />
      <WindowControlBar labels={m.window} />
    </div>
  );
}
