import { useEffect, useState } from 'preact/hooks';

/**
 * False at first and true `delay` milliseconds after mounting, so that a drawing can start in its
 * empty state and its transitions play once it is on screen.
 */
export function useSwitchOn(delay: number): boolean {
  const [on, setOn] = useState(false);
  useEffect(() => {
    const timer = setTimeout(() => setOn(true), delay);
    return () => clearTimeout(timer);
  }, [delay]);
  return on;
}
