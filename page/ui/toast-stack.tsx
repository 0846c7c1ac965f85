import { createPortal } from 'preact';
import { useStore } from '../foundation/use-store';
import { Icon } from './icon';
import { keepFocusOnPage } from './screen-focus';
import { announcement, runToastAction, toasts, type Toast } from './toast-store';

function ToastView({ toast }: { toast: Toast }) {
  const run = () => {
    runToastAction(toast);
    // The button leaves with its toast; once it has gone, the focus must not be left on the
    // page's body. An action that opens a screen has given the focus to it by then.
    setTimeout(keepFocusOnPage, 0);
  };
  return (
    <div class={`toast ${toast.tone}`}>
      <Icon
        class="toast-icon"
        name={toast.tone === 'error' ? 'alertCircle' : 'checkCircle'}
        size={18}
      />
      <span class="toast-message">{toast.message}</span>
      {toast.action ? (
        <button type="button" class="toast-action" onClick={run}>
          {toast.action.label}
        </button>
      ) : null}
    </div>
  );
}

/**
 * The column of toasts above the bottom edge, newest last, in the page's one status region,
 * which also reads out the announcements meant for screen readers alone. The shell mounts it
 * once. It lives at the end of the body beside the dialogs, so a modal dialog, which makes the
 * rest of the page inert, never silences it.
 */
export function ToastStack() {
  const list = useStore(toasts);
  const spoken = useStore(announcement);
  return createPortal(
    <div class="toast-stack" role="status" aria-live="polite">
      {list.map((toast) => (
        <ToastView key={toast.id} toast={toast} />
      ))}
      <span class="visually-hidden">{spoken}</span>
    </div>,
    document.body,
  );
}
