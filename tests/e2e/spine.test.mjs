// The frame every screen lives in: the window appears once the page is ready, commands answer
// by name, and the page cannot run foreign scripts or leave its origin.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { after, before, describe, it } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { screenshot, visibleWindows } from './harness/screen.mjs';
import { sleep } from './harness/page.mjs';

describe('the spine in the real window', () => {
  let app;
  let session;

  before(async () => {
    // With the fallback a minute away, a visible window can only come from the page's app_ready.
    app = await launchApp({ env: { INKHARBOR_WRITER_SHOW_FALLBACK_MS: '60000' } });
    session = app.session;
  });
  after(async () => app?.close());

  it('shows the window when the page reports ready', async () => {
    const deadline = Date.now() + 20000;
    while (visibleWindows().length === 0 && Date.now() < deadline) await sleep(25);
    assert.equal(visibleWindows().length, 1);
    assert.equal(await session.execute('return document.visibilityState'), 'visible');
    screenshot('spine-window');
  });

  it('answers app_ready again with null and keeps one window', async () => {
    const answers = await session.executeAsync(
      `return [await __inkharborHost.invoke('app_ready', {}), await __inkharborHost.invoke('app_ready')]`,
    );
    assert.deepEqual(answers, { value: [null, null] });
    assert.equal(visibleWindows().length, 1);
  });

  it('answers boot and centre calls with their members in the documented order', async () => {
    const centre = createServer((request, response) => {
      response.setHeader('content-type', 'application/json');
      response.end('{"success":true,"data":{"id":"a1","status":"queued"}}');
    });
    await new Promise((resolve) => centre.listen(0, '127.0.0.1', resolve));
    try {
      const url = `http://127.0.0.1:${centre.address().port}/api/v1/public/apps/x`;
      const keys = await session.executeAsync(
        `const boot = await __inkharborHost.invoke('boot');
         const answer = await __inkharborHost.invoke('centre_call', { method: 'GET', url: args[0] });
         return [Object.keys(boot), Object.keys(answer), Object.keys(answer.body), Object.keys(answer.body.data)];`,
        url,
      );
      // The practice centre's address for a first start comes after the documented members.
      assert.deepEqual(keys, {
        value: [
          [
            'version',
            'platform',
            'os',
            'arch',
            'data_dir',
            'library_path',
            'open_path',
            'centre_address',
          ],
          ['status', 'body'],
          ['success', 'data'],
          ['id', 'status'],
        ],
      });
    } finally {
      centre.close();
    }
  });

  it('brings argument errors and unknown commands to the page as error strings', async () => {
    const missing = await session.executeAsync(
      `return await __inkharborHost.invoke('library_save', {})`,
    );
    assert.match(missing.error, /^invalid args `contents` for command `library_save`/);
    const mistyped = await session.executeAsync(
      `return await __inkharborHost.invoke('save_text', {kind:'txt', name:'a', text:'b', title:'t', label:'l', reveal:'true'})`,
    );
    assert.match(mistyped.error, /^invalid args `reveal` for command `save_text`/);
    const unknown = await session.executeAsync(
      `return await __inkharborHost.invoke('format_disk', {})`,
    );
    assert.deepEqual(unknown, { error: 'command format_disk not found' });
  });

  it('serves the page files with their types, so stylesheets apply', async () => {
    const served = await session.executeAsync(`
      const types = [];
      for (const path of ['/favicon.svg', '/drafts/42']) {
        const response = await fetch(path);
        types.push(response.headers.get('content-type'));
      }
      const sheets = [...document.styleSheets].filter((sheet) => sheet.href);
      return { types, sheets: sheets.length > 0, empty: sheets.filter((sheet) => sheet.cssRules.length === 0).length };`);
    assert.deepEqual(served, {
      value: { types: ['image/svg+xml', 'text/html; charset=utf-8'], sheets: true, empty: 0 },
    });
  });

  it('refuses a raw body over 25 MiB before anything else', async () => {
    const answer = await session.executeAsync(`
      const response = await fetch(__inkharborHost.bytesEndpoint, {
        method: 'POST', body: new Uint8Array(26214401), headers: { 'x-kind': 'pdf' } });
      return await response.json();`);
    assert.deepEqual(answer, { value: { error: 'file_too_large' } });
  });

  it('hides the message channel from the page itself', async () => {
    const reachable = await session.execute(
      'return Boolean(window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.inkharbor)',
    );
    assert.equal(reachable, false);
  });

  it('does not run an inline script whose hash is not listed', async () => {
    const outcome = await session.executeAsync(`
      let violated = false;
      document.addEventListener('securitypolicyviolation', () => (violated = true), { once: true });
      const script = document.createElement('script');
      script.textContent = 'window.__foreignRan = true';
      document.body.appendChild(script);
      await new Promise((r) => setTimeout(r, 200));
      return { ran: window.__foreignRan === true, violated };`);
    assert.deepEqual(outcome, { value: { ran: false, violated: true } });
  });

  it('refuses to navigate to another origin', async () => {
    let requests = 0;
    const server = createServer((_, res) => {
      requests++;
      res.end('<p>elsewhere</p>');
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    const { port } = server.address();
    try {
      const before = await session.execute('return location.href');
      await session.execute(`location.href = 'http://127.0.0.1:${port}/'; return null`);
      await sleep(800);
      const link = await session.execute(`
        const a = document.createElement('a'); a.href = 'http://127.0.0.1:${port}/link'; a.id = 'away';
        a.textContent = 'away'; document.body.appendChild(a); return null`);
      void link;
      await session.click(await session.find('#away'));
      await sleep(800);
      assert.equal(requests, 0);
      assert.equal(await session.execute('return location.href'), before);
      assert.ok(before.startsWith('inkharbor://app/'));
    } finally {
      server.close();
    }
  });
});

describe('the delayed show', () => {
  it('shows the window on its own when the page is slow to report ready', async () => {
    // A fallback shorter than the page's start proves the host shows the window by itself.
    const app = await launchApp({ env: { INKHARBOR_WRITER_SHOW_FALLBACK_MS: '1' } });
    try {
      assert.equal(visibleWindows().length, 1);
      const answer = await app.session.executeAsync(
        `return await __inkharborHost.invoke('app_ready', {})`,
      );
      assert.deepEqual(answer, { value: null });
      assert.equal(visibleWindows().length, 1);
    } finally {
      await app.close();
    }
  });
});
