// The page's window operations and the close request, with a window manager running (bare Xvfb
// has none, and without one maximize, minimize and moves do nothing): a press and drag on the
// brand's logo moves the window, the title bar's ✕ closes it even when the page never answers,
// and Escape in focus mode closes an open menu before it leaves focus mode.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, afterEach, before, describe, it } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { pressOnWindow } from './harness/editor.mjs';
import { visibleWindows } from './harness/screen.mjs';
import { clickButton, inEnglish, run, shellReady, sleep, until } from './harness/page.mjs';

function xdotool(...args) {
  return execFileSync('xdotool', args, { encoding: 'utf8' });
}

// The window's top-left corner on the screen.
function windowPosition(id) {
  const shell = Object.fromEntries(
    xdotool('getwindowgeometry', '--shell', id)
      .trim()
      .split('\n')
      .map((line) => line.split('=')),
  );
  return { x: Number(shell.X), y: Number(shell.Y) };
}

describe('window operations in the real window', () => {
  // One window serves the operations that leave it open; minimizing comes last, as it takes the
  // window off the screen.
  let app;
  before(async () => {
    app = await launchApp();
  });
  after(async () => app?.close());

  it('toggles maximize and back', async () => {
    const { session } = app;
    await until(() => visibleWindows().length === 1);
    const width = () => session.execute('return window.innerWidth');
    assert.equal(await width(), 1400);
    await session.executeAsync(`return await __inkharborHost.windowOp('toggle_maximize')`);
    assert.ok(await until(async () => (await width()) === 1920), 'maximized to the screen');
    await session.executeAsync(`return await __inkharborHost.windowOp('toggle_maximize')`);
    assert.ok(await until(async () => (await width()) === 1400), 'restored');
  });

  it('moves with a press and drag on the brand row’s logo', async () => {
    const { session } = app;
    await shellReady(session);
    assert.ok(await until(() => visibleWindows().length === 1));
    const [id] = visibleWindows();
    xdotool('windowactivate', '--sync', id);
    const from = windowPosition(id);
    const logo = await run(
      session,
      `const box = document.querySelector('.sidebar-brand .brand svg').getBoundingClientRect();
       return { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };`,
    );
    // The window is frameless, so the page's coordinates start at the window's corner.
    const start = { x: from.x + logo.x, y: from.y + logo.y };
    xdotool('mousemove', '--sync', String(start.x), String(start.y));
    xdotool('mousedown', '1');
    for (const step of [10, 40, 80, 120]) {
      await sleep(60);
      xdotool('mousemove', String(start.x + step), String(start.y + step / 2));
    }
    await sleep(100);
    xdotool('mouseup', '1');
    const moved = await until(() => {
      const to = windowPosition(id);
      return to.x - from.x === 120 && to.y - from.y === 60;
    });
    assert.ok(moved, `moved from ${JSON.stringify(from)} to ${JSON.stringify(windowPosition(id))}`);
  });

  it('in focus mode closes the open document menu with Escape, and leaves focus mode with the next', async () => {
    const { session } = app;
    await inEnglish(session);
    await clickButton(session, 'Open an example essay', '.welcome-card');
    await session.waitFor(`return document.querySelector('.editor-surface')`);
    const state = () =>
      run(
        session,
        `return { focus: document.querySelector('.editor-screen').classList.contains('is-focus'),
                  menu: Boolean(document.querySelector('.editor-header .menu')) }`,
      );
    await session.pressChord(['\uE009', '\uE008', 'f']);
    await session.waitFor(`return document.querySelector('.editor-screen.is-focus')`);
    await session.click(await session.find('.editor-header [aria-haspopup="menu"]'));
    await session.waitFor(`return document.querySelector('.editor-header .menu')`);
    await session.pressChord(['\uE00C']);
    await sleep(300);
    assert.deepEqual(await state(), { focus: true, menu: false });
    await session.pressChord(['\uE00C']);
    await session.waitFor(`return !document.querySelector('.editor-screen.is-focus')`);
  });

  it('minimizes', async () => {
    const { session } = app;
    await until(() => visibleWindows().length === 1);
    await session.executeAsync(`return await __inkharborHost.windowOp('minimize')`);
    assert.ok(await until(() => visibleWindows().length === 0), 'the window left the screen');
  });
});

describe('closing the window from its title bar and the desktop', () => {
  // Each of these ends the app, so each has one of its own.
  let app;
  afterEach(async () => app?.close());

  // The page is asked and saves first; a save that never settles leaves the answer to the host's
  // fallback, which must still take the window (within 15 seconds of the request).
  it('closes with the title bar’s ✕ even when the save never settles', async () => {
    app = await launchApp();
    const { session } = app;
    await shellReady(session);
    assert.ok(await until(() => visibleWindows().length === 1));
    await run(
      session,
      `window.addEventListener('inkharbor:call', (event) => {
         if (JSON.parse(event.detail).name === 'library_save') event.stopImmediatePropagation();
       }, true);
       return null`,
    );
    const pressed = Date.now();
    await session.click(await session.find('.window-control.close'));
    await sleep(3000);
    assert.equal(visibleWindows().length, 1, 'the page is still saving');
    assert.ok(await until(() => visibleWindows().length === 0, 20000), 'the fallback closed it');
    const seconds = (Date.now() - pressed) / 1000;
    assert.ok(seconds >= 10 && seconds < 20, `closed after ${seconds} s`);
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
