import { bootInfo } from '../foundation/boot-info';
import type { BootRecord } from '../foundation/bridge-types';
import { useStore } from '../foundation/use-store';
import './root-view.css';

/** The version line: the application version and the operating system, empty without a record. */
export function versionLine(record: BootRecord | null): string {
  return record ? [record.version, record.os].filter(Boolean).join(' · ') : '';
}

/** The application's root view: the product name and the version it runs as. */
export function RootView() {
  const line = useStore(bootInfo, versionLine);
  return (
    <main class="root-view">
      <h1 class="root-view-name">
        Inkharbor <em>Writer</em>
      </h1>
      <p class="root-view-line">{line}</p>
    </main>
  );
}
