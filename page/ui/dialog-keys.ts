import { focusQuietly, tabbableElements } from './focusables';

/** True when `panel` is the uppermost open dialog: dialogs are appended to the body as they open. */
export function isTopDialog(panel: HTMLElement): boolean {
  const open = document.querySelectorAll<HTMLElement>('.dialog[role="dialog"]');
  return open[open.length - 1] === panel;
}

/** The uppermost open dialog other than the one in `leaving`, if any. */
export function dialogBelow(leaving: Element | undefined): HTMLElement | null {
  const open = [...document.querySelectorAll<HTMLElement>('.dialog[role="dialog"]')].filter(
    (panel) => !leaving?.contains(panel),
  );
  return open[open.length - 1] ?? null;
}

/**
 * Keeps Tab inside the panel: Shift+Tab on the first element wraps to the last, Tab on the last
 * wraps to the first, and a focus that somehow left the panel is brought back into it.
 */
export function keepTabInside(panel: HTMLElement, event: KeyboardEvent): void {
  const items = tabbableElements(panel);
  const first = items[0];
  const last = items[items.length - 1];
  if (!first || !last) {
    event.preventDefault();
    focusQuietly(panel);
    return;
  }
  const active = document.activeElement;
  const outside = !panel.contains(active);
  if (event.shiftKey && (active === first || active === panel || outside)) {
    event.preventDefault();
    focusQuietly(last);
  } else if (!event.shiftKey && (active === last || outside)) {
    event.preventDefault();
    focusQuietly(first);
  }
}
