// Links in the page open in the desktop's own handler, never inside the app's web view.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import { installRecordingHandler } from './harness/desktop-handler.mjs';
import { sleep } from './harness/page.mjs';

async function until(check, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while (!check()) {
    if (Date.now() > deadline) return false;
    await sleep(50);
  }
  return true;
}

describe('the external link policy', () => {
  let app;
  let handler;
  let startHref;

  before(async () => {
    const dataDir = scratchDir();
    handler = installRecordingHandler(dataDir);
    app = await launchApp({ dataDir });
    startHref = await app.session.execute('return location.href');
  });
  after(async () => app?.close());

  const addLink = (id, href, target) =>
    app.session.execute(
      `const a = document.createElement('a'); a.id = arguments[0]; a.href = arguments[1];
       if (arguments[2]) a.target = arguments[2]; a.textContent = arguments[0];
       a.style.cssText = 'position:fixed;top:10px;left:10px;z-index:99999;font-size:30px;background:#fff';
       document.body.appendChild(a); return null`,
      id,
      href,
      target,
    );
  const removeLink = (id) =>
    app.session.execute(`document.getElementById(arguments[0]).remove(); return null`, id);

  it('hands a target="_blank" https link to the desktop and stays on the page', async () => {
    await addLink('blank', 'https://example.org/guide?x=1', '_blank');
    await app.session.click(await app.session.find('#blank'));
    assert.ok(await until(() => handler.opened().includes('https://example.org/guide?x=1')));
    assert.equal(await app.session.execute('return location.href'), startHref);
    await removeLink('blank');
  });

  it('leaves other schemes and plain links alone', async () => {
    await addLink('ftp', 'ftp://example.org/file', '_blank');
    await app.session.click(await app.session.find('#ftp'));
    await addLink('plain', 'https://example.org/plain');
    await app.session.click(await app.session.find('#plain'));
    await sleep(800);
    assert.deepEqual(
      handler.opened().filter((url) => !url.includes('guide')),
      [],
    );
    assert.equal(await app.session.execute('return location.href'), startHref);
  });
});
