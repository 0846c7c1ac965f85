import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { HostBridge } from './bridge-types';
import { createFakeHost } from './fake-host';

type FakeHost = ReturnType<typeof createFakeHost>;

// The mode is decided when the bridge module loads, so each test loads it afresh with the host
// already in place.
async function loadBridgeWith(host: FakeHost) {
  window.__inkharborHost = host;
  vi.resetModules();
  return import('./host-bridge');
}

afterEach(() => {
  delete window.__inkharborHost;
});

describe('hostBridge in host mode', () => {
  it('reports host mode', async () => {
    expect((await loadBridgeWith(createFakeHost())).isHostMode).toBe(true);
  });

  const save = { title: 'Save as', label: 'Plain text' };
  it.each<[string, (bridge: HostBridge) => Promise<unknown>, string, Record<string, unknown>]>([
    ['boot', (b) => b.boot(), 'boot', {}],
    ['loadLibrary', (b) => b.loadLibrary(), 'library_load', {}],
    ['saveLibrary', (b) => b.saveLibrary('{"v":2}'), 'library_save', { contents: '{"v":2}' }],
    ['keepLibraryAside', (b) => b.keepLibraryAside(), 'library_keep_aside', {}],
    ['openDataDir', (b) => b.openDataDir(), 'open_data_dir', {}],
    [
      'saveText with reveal',
      (b) => b.saveText('txt', 'Essay', 'Body', { ...save, reveal: true }),
      'save_text',
      {
        kind: 'txt',
        name: 'Essay',
        text: 'Body',
        title: 'Save as',
        label: 'Plain text',
        reveal: true,
      },
    ],
    [
      'saveText without reveal',
      (b) => b.saveText('html', 'Essay', '<p>x</p>', save),
      'save_text',
      {
        kind: 'html',
        name: 'Essay',
        text: '<p>x</p>',
        title: 'Save as',
        label: 'Plain text',
        reveal: false,
      },
    ],
    [
      'openWriter',
      (b) => b.openWriter({ title: 'Open', label: 'Manuscripts' }),
      'open_writer',
      { title: 'Open', label: 'Manuscripts' },
    ],
    [
      'readWriter',
      (b) => b.readWriter('/home/a.writer'),
      'read_writer',
      { path: '/home/a.writer' },
    ],
    [
      'writeLinked',
      (b) => b.writeLinked('/home/a.writer', '{}'),
      'write_linked',
      { path: '/home/a.writer', text: '{}' },
    ],
    ['reveal', (b) => b.reveal('/home/a.pdf'), 'reveal', { path: '/home/a.pdf' }],
    [
      'openUrl',
      (b) => b.openUrl('https://example.org'),
      'open_url',
      { url: 'https://example.org' },
    ],
    [
      'centre with body and idempotency',
      (b) =>
        b.centre('POST', 'https://c.example/api/v1/public/apps/x', {
          body: { a: 1 },
          idempotency: 'k-1',
        }),
      'centre_call',
      {
        method: 'POST',
        url: 'https://c.example/api/v1/public/apps/x',
        body: { a: 1 },
        idempotency: 'k-1',
      },
    ],
    [
      'centre without options',
      (b) => b.centre('GET', 'https://c.example/api/v1/public/apps/x'),
      'centre_call',
      {
        method: 'GET',
        url: 'https://c.example/api/v1/public/apps/x',
        body: null,
        idempotency: null,
      },
    ],
    ['ready', (b) => b.ready(), 'app_ready', {}],
  ])('%s sends its command with its arguments', async (_name, call, command, args) => {
    const host = createFakeHost();
    const { hostBridge } = await loadBridgeWith(host);
    await call(hostBridge);
    expect(host.invoke).toHaveBeenCalledExactlyOnceWith(command, args);
  });

  it('resolves with the host result, and with nothing for commands that answer null', async () => {
    const record = { path: '/home/a.writer', text: '{}' };
    const { hostBridge } = await loadBridgeWith(
      createFakeHost({ read_writer: record, library_load: null, save_text: '/home/Essay.txt' }),
    );
    await expect(hostBridge.readWriter('/home/a.writer')).resolves.toBe(record);
    await expect(hostBridge.loadLibrary()).resolves.toBeNull();
    await expect(hostBridge.saveText('txt', 'Essay', '', { title: '', label: '' })).resolves.toBe(
      '/home/Essay.txt',
    );
    await expect(hostBridge.saveLibrary('x')).resolves.toBeUndefined();
  });

  it('passes the host error value on unchanged', async () => {
    const structured = { code: 'odd' };
    const { hostBridge } = await loadBridgeWith(
      createFakeHost(
        {},
        { library_save: 'library_too_large', boot: structured, centre_call: 'bad_url' },
      ),
    );
    await expect(hostBridge.saveLibrary('x')).rejects.toBe('library_too_large');
    await expect(hostBridge.boot()).rejects.toBe(structured);
    await expect(hostBridge.centre('GET', 'ftp://x')).rejects.toBe('bad_url');
  });

  it('ignores a failure of ready', async () => {
    const { hostBridge } = await loadBridgeWith(createFakeHost({}, { app_ready: 'refused' }));
    await expect(hostBridge.ready()).resolves.toBeUndefined();
  });
});

describe('hostBridge.saveBytes in host mode', () => {
  const fetchMock = vi.fn<typeof fetch>();
  let host: FakeHost;
  let bridge: HostBridge;

  beforeEach(async () => {
    vi.stubGlobal('fetch', fetchMock);
    host = createFakeHost();
    bridge = (await loadBridgeWith(host)).hostBridge;
  });

  afterEach(() => fetchMock.mockReset());

  function answerWith(body: string, status = 200) {
    fetchMock.mockResolvedValue(new Response(body, { status }));
  }

  it('posts the raw bytes to the byte endpoint with percent-encoded headers', async () => {
    answerWith('{"ok":"/home/u/Essay.pdf"}');
    const bytes = new Uint8Array([37, 80, 68, 70]);
    const options = { title: 'Save \u201creport\u201d', label: 'PDF 100%', reveal: true };
    await expect(bridge.saveBytes('pdf', 'Essay: ä/b', bytes, options)).resolves.toBe(
      '/home/u/Essay.pdf',
    );
    const [address, init] = fetchMock.mock.calls[0];
    expect(address).toBe('/__bytes/save_bytes');
    expect(init?.method).toBe('POST');
    expect(init?.body).toBe(bytes);
    expect(init?.headers).toMatchObject({
      'x-kind': 'pdf',
      'x-name': 'Essay%3A%20%C3%A4%2Fb',
      'x-title': 'Save%20%E2%80%9Creport%E2%80%9D',
      'x-label': 'PDF%20100%25',
      'x-reveal': '1',
    });
    expect(host.invoke).not.toHaveBeenCalled();
  });

  it('sends x-reveal "0" when no reveal is asked for', async () => {
    answerWith('{"ok":null}');
    await bridge.saveBytes('pdf', 'a', new Uint8Array(), { title: '', label: '' });
    expect(fetchMock.mock.calls[0][1]?.headers).toMatchObject({ 'x-reveal': '0' });
  });

  it.each([
    ['a saved path', '{"ok":"/tmp/a.pdf"}', 200, { resolves: '/tmp/a.pdf' }],
    ['a cancelled dialog', '{"ok":null}', 200, { resolves: null }],
    ['a host error', '{"error":"file_too_large"}', 413, { rejects: 'file_too_large' }],
  ])('maps %s', async (_case, body, status, outcome) => {
    answerWith(body, status);
    const saving = bridge.saveBytes('pdf', 'a', new Uint8Array([1]), { title: '', label: '' });
    if ('resolves' in outcome) await expect(saving).resolves.toBe(outcome.resolves);
    else await expect(saving).rejects.toBe(outcome.rejects);
  });

  it('rejects with text when the transport fails or the answer is not understood', async () => {
    fetchMock.mockRejectedValueOnce(new TypeError('Load failed'));
    await expect(
      bridge.saveBytes('pdf', 'a', new Uint8Array(), { title: '', label: '' }),
    ).rejects.toBe('Load failed');
    answerWith('<html>oops</html>', 500);
    await expect(
      bridge.saveBytes('pdf', 'a', new Uint8Array(), { title: '', label: '' }),
    ).rejects.toMatch(/500/);
  });
});
