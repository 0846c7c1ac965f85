// What a dialog may focus when it opens: an element marked for autofocus, or the first control.
const INITIAL_FOCUS = [
  '[autofocus]',
  '[data-autofocus]',
  'button:not(:disabled)',
  'input:not(:disabled)',
  'select:not(:disabled)',
  'textarea:not(:disabled)',
].join(', ');

// Candidates for the Tab order; the tab index check below drops those taken out of it.
const TAB_CANDIDATES = [
  'button:not(:disabled)',
  'input:not(:disabled)',
  'select:not(:disabled)',
  'textarea:not(:disabled)',
  'a[href]',
  '[tabindex]',
  '[contenteditable="true"]',
].join(', ');

/**
 * The elements of a container that match a selector list, in document order. Walking every
 * element and testing it keeps that order even in engines that group results by selector.
 */
function matchingInOrder(container: HTMLElement, selectors: string): HTMLElement[] {
  return [...container.querySelectorAll<HTMLElement>('*')].filter((element) =>
    element.matches(selectors),
  );
}

/** The element a container hands the focus to first, in document order, if any. */
export function initialFocusTarget(container: HTMLElement): HTMLElement | null {
  return matchingInOrder(container, INITIAL_FOCUS)[0] ?? null;
}

/** The elements of a container that Tab visits, in document order. */
export function tabbableElements(container: HTMLElement): HTMLElement[] {
  return matchingInOrder(container, TAB_CANDIDATES).filter(
    (element) => element.tabIndex >= 0 && !element.closest('[hidden], [inert]'),
  );
}

/** Focuses an element without scrolling it into view, so the layout behind does not jump. */
export function focusQuietly(element: HTMLElement | null): void {
  element?.focus({ preventScroll: true });
}
