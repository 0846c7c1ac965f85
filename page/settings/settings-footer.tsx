import { bootInfo } from '../foundation/boot-info';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { versionLine } from './version-line';

/** The line under the cards: application name, version and operating system. */
export function SettingsFooter() {
  const { m } = useI18n();
  const record = useStore(bootInfo);
  return (
    <p class="settings-footer">
      {m.common.appName} · {versionLine(m.settings.version, record)}
    </p>
  );
}
