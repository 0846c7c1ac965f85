import { setLanguage } from '../i18n/set-language';
import type { LanguageCode } from '../i18n/languages';
import { updatePrefs } from './prefs-store';

/** Stores the interface language and switches the interface to it. */
export function setLanguagePreference(code: LanguageCode): Promise<boolean> {
  updatePrefs({ lang: code });
  return setLanguage(code);
}
