import { effectiveTheme } from './apply-prefs';
import { desktopPrefersDark, onDesktopSchemeChange } from './desktop-scheme';
import { applyPrefs, prefsStore, updatePrefs } from './prefs-store';

/** Switches to the opposite of the theme on screen; from `system` this makes the choice explicit. */
export function toggleTheme(): void {
  const shown = effectiveTheme(prefsStore.get(), desktopPrefersDark());
  updatePrefs({ theme: shown === 'dark' ? 'light' : 'dark' });
}

/**
 * Re-applies the preferences when the desktop switches between light and dark, so a page whose
 * theme is `system` follows the desktop live. An explicit theme ignores the desktop.
 */
export function followDesktopColourScheme(): () => void {
  return onDesktopSchemeChange(() => {
    if (prefsStore.get().theme === 'system') applyPrefs();
  });
}
