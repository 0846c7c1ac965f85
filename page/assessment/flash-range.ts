import { FLASH_HIGHLIGHT, highlightsSupported } from './highlight-registry';

/** How long a flashed passage stays marked. */
export const FLASH_MS = 1600;
/** The flashed passage's top comes to rest at this fraction of the visible height from the top. */
const RESTING_FRACTION = 1 / 2.6;

let flashTimer: ReturnType<typeof setTimeout> | undefined;

function scrollContainerOf(range: Range): Element | null {
  const node = range.startContainer;
  const element = node.nodeType === Node.ELEMENT_NODE ? (node as Element) : node.parentElement;
  return element?.closest('.stage-scroll') ?? null;
}

function scrollToRange(range: Range): void {
  const container = scrollContainerOf(range);
  if (!container) return;
  const box = container.getBoundingClientRect();
  const top =
    container.scrollTop +
    range.getBoundingClientRect().top -
    box.top -
    container.clientHeight * RESTING_FRACTION;
  container.scrollTo({ top, behavior: 'smooth' });
}

function selectRange(range: Range): void {
  const selection = window.getSelection();
  selection?.removeAllRanges();
  selection?.addRange(range);
}

/**
 * Brings a passage into view in the editor's scroll area and marks it for a moment; a new flash
 * replaces the one still showing. Without custom highlights the passage is selected instead.
 */
export function flashRange(range: Range): void {
  scrollToRange(range);
  if (!highlightsSupported()) {
    selectRange(range);
    return;
  }
  clearTimeout(flashTimer);
  CSS.highlights.set(FLASH_HIGHLIGHT, new Highlight(range));
  flashTimer = setTimeout(() => CSS.highlights.delete(FLASH_HIGHLIGHT), FLASH_MS);
}
