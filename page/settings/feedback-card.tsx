import { useStore } from '../foundation/use-store';
import { languageCodes } from '../i18n/languages';
import { useI18n } from '../i18n/use-i18n';
import { Segmented } from '../ui/segmented';
import { CentreAddressField } from './centre-address-field';
import type { AssessmentMode, FeedbackLanguage } from './prefs-record';
import { prefsStore, updatePrefs } from './prefs-store';
import { SettingRow } from './setting-row';
import { SettingsCard } from './settings-card';

/** The assessment defaults and the centre that assesses. */
export function FeedbackCard() {
  const { m } = useI18n();
  const feedbackLanguage = useStore(prefsStore, (prefs) => prefs.feedbackLanguage);
  const defaultMode = useStore(prefsStore, (prefs) => prefs.defaultMode);
  const t = m.settings;
  return (
    <SettingsCard icon="sparkle" title={t.ai} order={2}>
      <SettingRow name={t.feedbackLanguage} htmlFor="settings-feedback-language">
        <select
          id="settings-feedback-language"
          class="select feedback-language"
          value={feedbackLanguage}
          onChange={(event) =>
            updatePrefs({ feedbackLanguage: event.currentTarget.value as FeedbackLanguage })
          }
        >
          <option value="auto">{t.feedbackAuto}</option>
          {languageCodes.map((code) => (
            <option key={code} value={code}>
              {m.lang[code]}
            </option>
          ))}
        </select>
      </SettingRow>
      <SettingRow name={t.defaultMode}>
        <Segmented<AssessmentMode>
          label={t.defaultMode}
          value={defaultMode}
          options={[
            { value: 'full', label: m.assess.full },
            { value: 'quick', label: m.assess.quick },
          ]}
          onChange={(mode) => updatePrefs({ defaultMode: mode })}
        />
      </SettingRow>
      <CentreAddressField />
    </SettingsCard>
  );
}
