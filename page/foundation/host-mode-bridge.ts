import type { HostBridge, SaveKind, SaveOptions } from './bridge-types';
import type { InkharborHost } from './host-api';

function nothing(): void {}

/** The bridge inside the host's web view: every operation sends one host command. */
export function createHostModeBridge(host: InkharborHost): HostBridge {
  // Commands without a result answer null; the page sees them as plain completion.
  const command = (name: string, args: Record<string, unknown> = {}) => host.invoke(name, args);
  const done = (name: string, args?: Record<string, unknown>) => command(name, args).then(nothing);

  return {
    boot: () => command('boot') as ReturnType<HostBridge['boot']>,
    loadLibrary: () => command('library_load') as Promise<string | null>,
    saveLibrary: (contents) => done('library_save', { contents }),
    keepLibraryAside: () => command('library_keep_aside') as Promise<string | null>,
    openDataDir: () => done('open_data_dir'),
    saveText: (kind, name, text, options) =>
      command('save_text', {
        kind,
        name,
        text,
        title: options.title,
        label: options.label,
        reveal: options.reveal === true,
      }) as Promise<string | null>,
    saveBytes: (kind, name, bytes, options) => postBytes(host, kind, name, bytes, options),
    openWriter: ({ title, label }) =>
      command('open_writer', { title, label }) as ReturnType<HostBridge['openWriter']>,
    readWriter: (path) => command('read_writer', { path }) as ReturnType<HostBridge['readWriter']>,
    writeLinked: (path, text) => done('write_linked', { path, text }),
    reveal: (path) => done('reveal', { path }),
    openUrl: (url) => done('open_url', { url }),
    centre: (method, url, options = {}) =>
      command('centre_call', {
        method,
        url,
        body: options.body ?? null,
        idempotency: options.idempotency ?? null,
      }) as ReturnType<HostBridge['centre']>,
    // The host shows the window on its own after a delay, so a failed signal changes nothing.
    ready: () => done('app_ready').catch(nothing),
  };
}

type BytesAnswer = { ok: string | null } | { error: string };

/**
 * Saves raw bytes through the host's byte endpoint: the bytes travel as the request body and the
 * other arguments as headers, because wrapping a large PDF in JSON would cost memory and time.
 */
async function postBytes(
  host: InkharborHost,
  kind: SaveKind,
  name: string,
  bytes: Uint8Array<ArrayBuffer>,
  options: SaveOptions,
): Promise<string | null> {
  const response = await fetch(host.bytesEndpoint, {
    method: 'POST',
    body: bytes,
    headers: {
      'content-type': 'application/octet-stream',
      'x-kind': kind,
      'x-name': encodeURIComponent(name),
      'x-title': encodeURIComponent(options.title),
      'x-label': encodeURIComponent(options.label),
      'x-reveal': options.reveal === true ? '1' : '0',
    },
  }).catch((failure: unknown) => Promise.reject(describe(failure)));
  const answer = (await response.json().catch(() => null)) as BytesAnswer | null;
  if (answer && 'error' in answer) return Promise.reject(answer.error);
  if (answer && 'ok' in answer) return answer.ok;
  return Promise.reject(`unexpected answer from the byte endpoint (HTTP ${response.status})`);
}

/** Transport failures are passed on as text, like every other failure of a host command. */
function describe(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}
