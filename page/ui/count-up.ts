import { useLayoutEffect, useState } from 'preact/hooks';
import { isMotionReduced } from './reduced-motion';

/** Ease-out cubic: quick at first, settling gently on the target. */
function easeOut(progress: number): number {
  return 1 - (1 - progress) ** 3;
}

/**
 * The text of a number counting up from 0 to `target` over `duration` milliseconds, shown with
 * `decimals` fixed decimals. With reduced motion the target shows at once. A new target or
 * duration starts the count again from 0.
 */
export function useCountUp(target: number, duration = 900, decimals = 1): string {
  const [shown, setShown] = useState(() => (isMotionReduced() ? target : 0));

  // A layout effect resets the number before the browser paints, so a new target never flashes
  // the old figure.
  useLayoutEffect(() => {
    if (isMotionReduced() || duration <= 0) {
      setShown(target);
      return undefined;
    }
    setShown(0);
    let frame = 0;
    let start: number | null = null;
    const step = (now: number) => {
      start ??= now;
      const progress = Math.min(1, (now - start) / duration);
      setShown(target * easeOut(progress));
      if (progress < 1) frame = requestAnimationFrame(step);
    };
    frame = requestAnimationFrame(step);
    return () => cancelAnimationFrame(frame);
  }, [target, duration]);

  return shown.toFixed(decimals);
}
