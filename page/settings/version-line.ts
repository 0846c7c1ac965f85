import type { BootRecord } from '../foundation/bridge-types';
import { interpolate } from '../i18n/interpolate';

/**
 * "Version 2.0.0 · Debian GNU/Linux 12": the version text with the record's version, then the
 * operating system. Without a record both stay empty and the separators remain.
 */
export function versionLine(versionText: string, record: BootRecord | null): string {
  const version = interpolate(versionText, { version: record?.version ?? '' });
  return `${version} · ${record?.os ?? ''}`;
}
