// While a modal dialog is open, everything beside it in the body is made inert, so neither Tab
// nor a screen reader's own navigation can reach the screen behind it, and nothing there can be
// pressed. The toast stack stays live: what it announces must be heard over a dialog too.

const STAYS_LIVE = '.toast-stack';

// The elements this module made inert, so that it never wakes one made inert by someone else.
const madeInert = new Set<Element>();

/**
 * Makes every child of the body inert except the uppermost dialog's backdrop and the live
 * regions; with no dialog open, gives back everything it took. `leaving` is a backdrop that is
 * about to be removed and no longer counts.
 */
export function updateModalInertness(leaving?: Element): void {
  const backdrops = [...document.body.children].filter(
    (child) => child.classList.contains('dialog-backdrop') && child !== leaving,
  );
  const top = backdrops[backdrops.length - 1] ?? null;
  for (const child of [...document.body.children]) {
    const inert = top !== null && child !== top && child !== leaving && !child.matches(STAYS_LIVE);
    if (inert && !child.hasAttribute('inert')) {
      child.setAttribute('inert', '');
      madeInert.add(child);
    } else if (!inert && madeInert.has(child)) {
      child.removeAttribute('inert');
      madeInert.delete(child);
    }
  }
  for (const element of madeInert) {
    if (!element.isConnected) madeInert.delete(element);
  }
}
