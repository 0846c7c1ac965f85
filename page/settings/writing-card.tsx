import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Segmented } from '../ui/segmented';
import { Switch } from '../ui/switch';
import { MAX_FONT_SIZE, MIN_FONT_SIZE, type PageFont } from './prefs-record';
import { prefsStore, updatePrefs } from './prefs-store';
import { SettingRow } from './setting-row';
import { SettingsCard } from './settings-card';

/** The manuscript's face and size, and spell checking. */
export function WritingCard() {
  const { m, number } = useI18n();
  const font = useStore(prefsStore, (prefs) => prefs.font);
  const fontSize = useStore(prefsStore, (prefs) => prefs.fontSize);
  const spellcheck = useStore(prefsStore, (prefs) => prefs.spellcheck);
  const t = m.settings;
  return (
    <SettingsCard icon="type" title={t.writing} order={1}>
      <SettingRow name={t.font}>
        <Segmented<PageFont>
          label={t.font}
          value={font}
          options={[
            { value: 'serif', label: t.fontSerif },
            { value: 'book', label: t.fontBook },
            { value: 'sans', label: t.fontSans },
          ]}
          onChange={(choice) => updatePrefs({ font: choice })}
        />
      </SettingRow>
      <SettingRow name={t.fontSize} htmlFor="settings-font-size">
        <div class="size-control">
          <input
            id="settings-font-size"
            class="size-slider"
            type="range"
            min={MIN_FONT_SIZE}
            max={MAX_FONT_SIZE}
            step={1}
            value={fontSize}
            onInput={(event) => updatePrefs({ fontSize: Number(event.currentTarget.value) })}
          />
          <span class="size-value tabular">{number(fontSize)} px</span>
        </div>
      </SettingRow>
      <SettingRow name={t.spellcheck} hint={t.spellcheckHint}>
        <Switch
          label={t.spellcheck}
          checked={spellcheck === true}
          onChange={(checked) => updatePrefs({ spellcheck: checked })}
        />
      </SettingRow>
    </SettingsCard>
  );
}
