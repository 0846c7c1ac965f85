import type { RefObject } from 'preact';
import { useLayoutEffect, useRef } from 'preact/hooks';

/**
 * A ref whose element takes the focus when the step appears, so the keyboard starts on the
 * step's current choice rather than on the dialog's close button. It is taken before the new
 * step is drawn: the control that moved on to it has gone with the old step, and the focus must
 * not rest on the page's body in between.
 */
export function useFocusOnMount<T extends HTMLElement>(): RefObject<T | null> {
  const element = useRef<T>(null);
  useLayoutEffect(() => {
    element.current?.focus({ preventScroll: true });
  }, []);
  return element;
}
