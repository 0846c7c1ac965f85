/**
 * True when motion should be cut short: the preferences set `data-motion="reduced"` on the root
 * element, or the desktop asks for reduced motion.
 */
export function isMotionReduced(): boolean {
  if (document.documentElement.dataset.motion === 'reduced') return true;
  return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
}
