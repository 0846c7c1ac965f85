import { createStore } from '../foundation/store';
import { applyPrefsTo } from './apply-prefs';
import { localStorageOrNull } from './local-storage';
import { loadPrefs, PREFS_KEY, type Prefs, type Theme } from './prefs-record';

/** The preferences record, read once when the page's modules load. */
export const prefsStore = createStore<Prefs>(loadPrefs(localStorageOrNull()));

/**
 * The theme on screen. It depends on the desktop as well as on the preferences, so views that
 * show it (the theme toggle) read this store rather than the record.
 */
export const shownTheme = createStore<Theme>('light');

/** Applies the current preferences to the document. */
export function applyPrefs(): void {
  shownTheme.set(applyPrefsTo(document.documentElement, prefsStore.get()));
}

function writePrefs(): void {
  try {
    localStorageOrNull()?.setItem(PREFS_KEY, JSON.stringify(prefsStore.get()));
  } catch {
    // A full or disabled storage only costs persistence: the change still applies for this page.
  }
}

// Every change, from anywhere, is stored and applied, so no caller can forget either step.
prefsStore.subscribe(() => {
  writePrefs();
  applyPrefs();
});

/** Merges `changes` into the preferences. The controls only ever produce valid values. */
export function updatePrefs(changes: Partial<Prefs>): void {
  prefsStore.set((current) => ({ ...current, ...changes }));
}
