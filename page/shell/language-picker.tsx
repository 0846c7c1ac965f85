import { useI18n } from '../i18n/use-i18n';
import { languageCodes } from '../i18n/languages';
import { setLanguagePreference } from '../settings/language-preference';

/** Three buttons with the language codes; the current language is pressed. */
export function LanguagePicker() {
  const { lang, m } = useI18n();
  return (
    <div class="language-picker" role="group" aria-label={m.settings.language}>
      {languageCodes.map((code) => (
        <button
          key={code}
          type="button"
          class="language-option"
          aria-pressed={code === lang}
          title={m.lang[code]}
          lang={code}
          onClick={() => void setLanguagePreference(code)}
        >
          {code.toUpperCase()}
        </button>
      ))}
    </div>
  );
}
