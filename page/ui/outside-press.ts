import { useLayoutEffect, useRef } from 'preact/hooks';
import type { RefObject } from 'preact';

/** The elements that count as inside: a press on any of them, or within them, keeps things open. */
export type InsideElements = readonly RefObject<Element | null>[];

function isInside(target: EventTarget | null, inside: InsideElements): boolean {
  if (!(target instanceof Node)) return false;
  return inside.some((ref) => ref.current?.contains(target) ?? false);
}

/**
 * While `open`, a mouse press anywhere outside all of `inside`, or the Escape key, runs `close`.
 * The listeners capture, so a handler that stops the event on its way down cannot hide it; the
 * Escape is used up, so nothing else acts on the same press.
 */
export function useOutsidePress(open: boolean, close: () => void, inside: InsideElements): void {
  // The latest close action and elements are read when an event comes, so the listeners need
  // not be replaced on every render.
  const latest = useRef({ close, inside });
  latest.current = { close, inside };

  // The listeners go in as the open panel is put on the page, not after the next paint: an Escape
  // pressed right after opening must close the panel, not reach the screen beneath it.
  useLayoutEffect(() => {
    if (!open) return undefined;
    const onPress = (event: MouseEvent) => {
      if (!isInside(event.target, latest.current.inside)) latest.current.close();
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== 'Escape') return;
      // One Escape closes one thing: the screen beneath (focus mode, say) must not take it too.
      event.preventDefault();
      event.stopPropagation();
      latest.current.close();
    };
    document.addEventListener('mousedown', onPress, true);
    document.addEventListener('keydown', onKey, true);
    return () => {
      document.removeEventListener('mousedown', onPress, true);
      document.removeEventListener('keydown', onKey, true);
    };
  }, [open]);
}
