import { useStore } from '../foundation/use-store';
import { languageCodes } from '../i18n/languages';
import { useI18n } from '../i18n/use-i18n';
import { Segmented } from '../ui/segmented';
import { Switch } from '../ui/switch';
import { setLanguagePreference } from './language-preference';
import type { ThemeChoice } from './prefs-record';
import { prefsStore, updatePrefs } from './prefs-store';
import { SettingRow } from './setting-row';
import { SettingsCard } from './settings-card';

/** Language, theme and motion. */
export function AppearanceCard() {
  const { lang, m } = useI18n();
  const theme = useStore(prefsStore, (prefs) => prefs.theme);
  const reducedMotion = useStore(prefsStore, (prefs) => prefs.reducedMotion);
  const t = m.settings;
  return (
    <SettingsCard icon="sun" title={t.appearance} order={0}>
      <SettingRow name={t.language}>
        <Segmented
          label={t.language}
          value={lang}
          options={languageCodes.map((code) => ({ value: code, label: m.lang[code] }))}
          onChange={(code) => void setLanguagePreference(code)}
        />
      </SettingRow>
      <SettingRow name={t.theme}>
        <Segmented<ThemeChoice>
          label={t.theme}
          value={theme}
          options={[
            { value: 'system', label: t.themeSystem, icon: 'monitor' },
            { value: 'light', label: t.themeLight, icon: 'sun' },
            { value: 'dark', label: t.themeDark, icon: 'moon' },
          ]}
          onChange={(choice) => updatePrefs({ theme: choice })}
        />
      </SettingRow>
      <SettingRow name={t.motion} hint={t.motionHint}>
        <Switch
          label={t.motion}
          checked={reducedMotion === true}
          onChange={(checked) => updatePrefs({ reducedMotion: checked })}
        />
      </SettingRow>
    </SettingsCard>
  );
}
