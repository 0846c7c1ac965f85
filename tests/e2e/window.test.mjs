// The page's window operations and the close request, with a window manager running (bare Xvfb
// has none, and without one maximize and minimize do nothing).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { afterEach, describe, it } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { visibleWindows } from './harness/screen.mjs';
import { sleep } from './harness/page.mjs';

async function until(check, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > deadline) return false;
    await sleep(50);
  }
  return true;
}

function pressOnWindow(keys) {
  const [id] = visibleWindows();
  execFileSync('xdotool', ['windowactivate', '--sync', id]);
  execFileSync('xdotool', ['key', '--clearmodifiers', keys]);
}

describe('window operations in the real window', () => {
  let app;
  afterEach(async () => app?.close());

  it('toggles maximize and back', async () => {
    app = await launchApp();
    const { session } = app;
    await until(() => visibleWindows().length === 1);
    const width = () => session.execute('return window.innerWidth');
    assert.equal(await width(), 1400);
    await session.executeAsync(`return await __inkharborHost.windowOp('toggle_maximize')`);
    assert.ok(await until(async () => (await width()) === 1920), 'maximized to the screen');
    await session.executeAsync(`return await __inkharborHost.windowOp('toggle_maximize')`);
    assert.ok(await until(async () => (await width()) === 1400), 'restored');
  });

  it('minimizes', async () => {
    app = await launchApp();
    const { session } = app;
    await until(() => visibleWindows().length === 1);
    await session.executeAsync(`return await __inkharborHost.windowOp('minimize')`);
    assert.ok(await until(() => visibleWindows().length === 0), 'the window left the screen');
  });

  // The page's own close flow (flush, save, then destroy) is proven with the shell; here the
  // page stops listening, and the desktop's close must then take the window at once.
  it('closes at once when the page does not listen', async () => {
    app = await launchApp();
    await until(() => visibleWindows().length === 1);
    await app.session.executeAsync(`return await __inkharborHost.windowOp('listen_close', false)`);
    pressOnWindow('alt+F4');
    assert.ok(await until(() => visibleWindows().length === 0));
  });
});
