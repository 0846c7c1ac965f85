import { desktopPrefersDark } from './desktop-scheme';
import type { Prefs, Theme } from './prefs-record';

/** The theme actually drawn: the chosen one, or the desktop's for `system`. */
export function effectiveTheme(prefs: Pick<Prefs, 'theme'>, desktopDark: boolean): Theme {
  if (prefs.theme === 'light' || prefs.theme === 'dark') return prefs.theme;
  return desktopDark ? 'dark' : 'light';
}

/**
 * Puts the preferences on the document's root element, where the stylesheet reads them. The
 * theme attribute is only written when it changes, because every write restyles the whole page.
 * Returns the theme now on screen.
 */
export function applyPrefsTo(
  root: HTMLElement,
  prefs: Prefs,
  desktopDark: boolean = desktopPrefersDark(),
): Theme {
  const theme = effectiveTheme(prefs, desktopDark);
  if (root.getAttribute('data-theme') !== theme) root.setAttribute('data-theme', theme);
  root.setAttribute('data-motion', prefs.reducedMotion === true ? 'reduced' : '');
  root.style.setProperty('--manuscript-size', `${prefs.fontSize}px`);
  root.setAttribute('data-font', prefs.font);
  return theme;
}
