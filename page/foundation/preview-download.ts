import type { SaveKind } from './bridge-types';
import { safeFileName } from './safe-file-name';

const MEDIA_TYPES: Record<SaveKind, string> = {
  writer: 'application/json',
  pdf: 'application/pdf',
  html: 'text/html;charset=utf-8',
  txt: 'text/plain;charset=utf-8',
};

/** How long the blob address outlives the click, so the browser has started reading it. */
const RELEASE_DELAY_MS = 4000;

/**
 * Offers content as a browser download and returns the file name it was offered under. A browser
 * gives no path back, so only a bare name is returned and no document is ever linked to it.
 */
export function downloadInBrowser(
  kind: SaveKind,
  name: string,
  content: string | Uint8Array<ArrayBuffer>,
): string {
  const fileName = `${safeFileName(name)}.${kind}`;
  const address = URL.createObjectURL(new Blob([content], { type: MEDIA_TYPES[kind] }));
  const link = document.createElement('a');
  link.href = address;
  link.download = fileName;
  link.style.display = 'none';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), RELEASE_DELAY_MS);
  return fileName;
}
