import { bootInfo } from '../foundation/boot-info';
import { useStore } from '../foundation/use-store';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { showDataFolder } from './draft-actions';

/** Where the drafts are kept: how many, the library file, and a way to the folder. */
export function StorageLine({ i18n, count }: { i18n: I18n; count: number }) {
  const { m } = i18n;
  const path = useStore(bootInfo, (record) => record?.library_path ?? '');
  return (
    <footer class="storage-line">
      <Icon name="lock" size={16} />
      <span class="storage-count">{i18n.plural(m.drafts.storage, count)}</span>
      {path ? (
        <span class="storage-path" title={path}>
          {path}
        </span>
      ) : null}
      <button type="button" class="btn ghost sm" onClick={showDataFolder}>
        <Icon name="folder" size={16} />
        {m.drafts.storageOpen}
      </button>
    </footer>
  );
}
