import { useStore } from '../foundation/use-store';
import { Icon } from './icon';
import { runToastAction, toasts, type Toast } from './toast-store';

function ToastView({ toast }: { toast: Toast }) {
  return (
    <div class={`toast ${toast.tone}`}>
      <Icon
        class="toast-icon"
        name={toast.tone === 'error' ? 'alertCircle' : 'checkCircle'}
        size={18}
      />
      <span class="toast-message">{toast.message}</span>
      {toast.action ? (
        <button type="button" class="toast-action" onClick={() => runToastAction(toast)}>
          {toast.action.label}
        </button>
      ) : null}
    </div>
  );
}

/** The column of toasts above the bottom edge, newest last. The shell mounts it once. */
export function ToastStack() {
  const list = useStore(toasts);
  return (
    <div class="toast-stack" role="status" aria-live="polite">
      {list.map((toast) => (
        <ToastView key={toast.id} toast={toast} />
      ))}
    </div>
  );
}
