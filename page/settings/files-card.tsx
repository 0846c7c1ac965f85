import { normalizeCentreAddress } from '../assessment/centre-address';
import { bootInfo } from '../foundation/boot-info';
import { hostBridge, isHostMode } from '../foundation/host-bridge';
import { useStore } from '../foundation/use-store';
import { messages } from '../i18n/current';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { showToast } from '../ui/toast-store';
import { prefsStore } from './prefs-store';
import { SettingRow } from './setting-row';
import { SettingsCard } from './settings-card';

/** Opens the data directory in the file manager; the browser preview has none to open. */
function showDataFolder(): void {
  if (isHostMode) void hostBridge.openDataDir().catch(() => undefined);
  else showToast(messages().toasts.noFolder);
}

/** Where the library lives, and the centre the assessments go to. */
export function FilesCard() {
  const { m } = useI18n();
  const t = m.settings;
  const libraryPath = useStore(bootInfo, (record) => record?.library_path ?? '');
  const address = useStore(prefsStore, (prefs) => prefs.centreAddress);
  const centreBase = typeof address === 'string' ? normalizeCentreAddress(address) : null;
  return (
    <SettingsCard icon="folder" title={t.storage} order={3}>
      <SettingRow
        name={t.libraryPath}
        hint={
          <>
            <span class="mono library-path" title={libraryPath}>
              {libraryPath}
            </span>
            <span class="storage-hint">{t.storageHint}</span>
          </>
        }
      >
        <button type="button" class="btn secondary sm" onClick={showDataFolder}>
          <Icon name="folder" size={16} />
          {t.showFolder}
        </button>
      </SettingRow>
      {centreBase ? (
        <SettingRow name={t.advanced}>
          <span class="mono centre-base">{centreBase}</span>
        </SettingRow>
      ) : null}
    </SettingsCard>
  );
}
