import { createPortal, type ComponentChildren } from 'preact';
import { useLayoutEffect, useRef, useState } from 'preact/hooks';
import { dialogBelow, isTopDialog, keepTabInside } from './dialog-keys';
import { focusQuietly, initialFocusTarget } from './focusables';
import { isTabKey } from './keys';
import { updateModalInertness } from './modal-inert';
import { focusScreenStart } from './screen-focus';

export interface DialogProps {
  /** The accessible name of the dialog. */
  label: string;
  /** The panel's width in pixels; a narrower window narrows it further. */
  width?: number;
  onClose: () => void;
  /** An extra class for the panel. */
  className?: string;
  /** When false, neither Escape nor a press on the backdrop closes the dialog. */
  dismissable?: boolean;
  /** Usually `dialog-head`, `dialog-body` and `dialog-foot` regions. */
  children?: ComponentChildren;
}

/**
 * A modal dialog, shown for as long as it is rendered. It takes the focus when it opens, keeps
 * Tab inside, makes the page behind it inert, closes on Escape or a press on the backdrop (when
 * dismissable) and gives the focus back when it goes. It is placed at the end of the body, so an
 * ancestor's transform or overflow can neither clip it nor pin it, and a later dialog covers an
 * earlier one.
 */
export function Dialog({
  label,
  width = 560,
  onClose,
  className,
  dismissable = true,
  children,
}: DialogProps) {
  const panel = useRef<HTMLDivElement>(null);
  const latest = useRef({ onClose, dismissable });
  latest.current = { onClose, dismissable };

  // The opener is taken when the dialog is first drawn, before any of its content has moved the
  // focus into it.
  const [previous] = useState(() =>
    document.activeElement instanceof HTMLElement ? document.activeElement : null,
  );

  useLayoutEffect(() => {
    const element = panel.current;
    const backdrop = element?.parentElement ?? undefined;
    updateModalInertness();
    // Content that gave the focus to its own current choice keeps it.
    if (element && !element.contains(document.activeElement)) {
      focusQuietly(initialFocusTarget(element) ?? element);
    }
    return () => {
      // The page behind must be live again before anything in it can take the focus.
      updateModalInertness(backdrop);
      // When several dialogs close together, an element remembered inside one that is already
      // gone cannot take the focus; the dialog below it restores its own instead. With nothing
      // to go back to (the opener went with the action that closed the dialog), the focus goes
      // to the dialog below, or to the start of the screen, rather than to the page's body.
      if (previous?.isConnected && previous !== document.body) {
        focusQuietly(previous);
        return;
      }
      const below = dialogBelow(backdrop);
      if (below) focusQuietly(initialFocusTarget(below) ?? below);
      else focusScreenStart();
    };
  }, []);

  useLayoutEffect(() => {
    // The window's capture phase comes before every other key handler of the page, so Escape
    // meant for the dialog never reaches the screen behind it. Only the uppermost dialog
    // answers Escape: a dialog opened from another one (a chart drawn during the setup) closes
    // alone and leaves what the writer entered in the one below.
    const onKey = (event: KeyboardEvent) => {
      const element = panel.current;
      const top = element !== null && isTopDialog(element);
      if (event.key === 'Escape' && top && latest.current.dismissable) {
        event.stopPropagation();
        event.preventDefault();
        latest.current.onClose();
      } else if (isTabKey(event) && top) {
        keepTabInside(element, event);
      }
    };
    window.addEventListener('keydown', onKey, true);
    return () => window.removeEventListener('keydown', onKey, true);
  }, []);

  const onBackdropPress = (event: MouseEvent) => {
    if (event.target === event.currentTarget && latest.current.dismissable) {
      latest.current.onClose();
    }
  };

  return createPortal(
    <div class="dialog-backdrop" onMouseDown={onBackdropPress}>
      <div
        ref={panel}
        class={className ? `dialog ${className}` : 'dialog'}
        role="dialog"
        aria-modal="true"
        aria-label={label}
        tabIndex={-1}
        style={{ '--dialog-width': `${width}px` }}
      >
        {children}
      </div>
    </div>,
    document.body,
  );
}
