// The application shell in the real window: the splash and its timing, the command palette,
// language and theme switching, and the flush-and-save path when the window closes.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import { screenshot, visibleWindows } from './harness/screen.mjs';
import { shellReady, sleep } from './harness/page.mjs';

const CTRL = '\uE009';

async function until(check, timeout = 10000) {
  const deadline = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > deadline) return false;
    await sleep(25);
  }
  return true;
}

// The splash clock and the two start-up marks, once the splash has ended.
function splashTimes(session) {
  return session.waitFor(`
    const end = performance.getEntriesByName('writer:splash-end')[0];
    const interactive = performance.getEntriesByName('writer:interactive')[0];
    const clock = window.__inkharborSplash;
    return end && interactive && clock && {
      start: clock.start, skip: clock.skip, skipped: clock.skipped, reduced: clock.reduced,
      interactive: interactive.startTime, end: end.startTime, search: location.search };`);
}

// Waits until the shell is on screen and the splash has left the document.
const click = (session, selector) =>
  session.execute(`document.querySelector(${JSON.stringify(selector)}).click(); return null`);

// The visible texts of the application, in document order.
function visibleTexts(session) {
  return session.execute(`
    const texts = [];
    const walker = document.createTreeWalker(document.getElementById('root'), NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.textContent.trim();
      const box = node.parentElement.getBoundingClientRect();
      if (text && box.width > 0 && box.height > 0) texts.push(text);
    }
    const fields = [...document.querySelectorAll('#root input[placeholder]')].map((f) => f.placeholder);
    return texts.concat(fields);`);
}

describe('the splash', () => {
  let app;
  before(async () => {
    app = await launchApp();
  });
  after(async () => app?.close());

  it('holds for at least 1320 ms after it began', async () => {
    const times = await splashTimes(app.session);
    assert.equal(times.skip, false);
    assert.equal(times.reduced, false);
    assert.ok(
      times.end - times.start >= 1320,
      `ended ${times.end - times.start} ms after it began`,
    );
    assert.ok(times.end >= times.interactive, 'never before the page is interactive');
    // A fast start ends right at the minimum; a slow one right when it becomes interactive.
    const due = Math.max(times.start + 1320, times.interactive);
    assert.ok(times.end - due < 100, `ended ${times.end - due} ms after it was due`);
  });

  it('is skipped, without its delay, when the address asks for nosplash', async () => {
    const { session } = app;
    await shellReady(session);
    await session.execute(`location.href = 'inkharbor://app/index.html?nosplash'; return null`);
    await session.waitFor(`return location.search === '?nosplash'`);
    const times = await splashTimes(session);
    assert.equal(times.skip, true);
    assert.ok(times.end - times.interactive < 50, 'ends as soon as the page is interactive');
    await shellReady(session);
    screenshot('shell-nosplash');
  });
});

describe('a key press while the page loads', () => {
  let app;
  before(async () => {
    app = await launchApp();
  });
  after(async () => app?.close());

  it('ends the splash the moment the page becomes interactive', async (t) => {
    const { session } = app;
    await until(() => visibleWindows().length === 1, 5000);
    // Real keys on the X display from the moment the window is there, until the page has seen
    // one: the web view takes keys only once it has the focus, a moment after it appears.
    const [window] = visibleWindows();
    execFileSync('xdotool', ['windowactivate', '--sync', window]);
    let pressedBy = null;
    while (pressedBy === null) {
      execFileSync('xdotool', ['key', 'a']);
      pressedBy = await session.execute(
        'return window.__inkharborSplash?.skipped ? performance.now() : null',
      );
    }
    const times = await splashTimes(session);
    assert.equal(times.skipped, true);
    // Skipped, the splash ends once both the key and the page are there, not at 1320 ms.
    const due = Math.max(times.interactive, Math.min(pressedBy, times.start + 1320));
    const since = (time) => Math.round(time - times.start);
    t.diagnostic(
      `key seen by ${since(pressedBy)} ms, interactive at ${since(times.interactive)} ms, ` +
        `ended at ${since(times.end)} ms after the splash began`,
    );
    assert.ok(times.end - due < 60, `ended ${times.end - due} ms after the key and the page`);
  });
});

describe('the shell', () => {
  let app;
  let session;
  before(async () => {
    app = await launchApp();
    session = app.session;
    await shellReady(session);
  });
  after(async () => app?.close());

  it('starts in Uzbek on the home screen with the sidebar', async () => {
    assert.equal(await session.execute('return document.documentElement.lang'), 'uz');
    const current = await session.execute(
      `return document.querySelector('.nav-item[aria-current="page"]').textContent`,
    );
    assert.equal(current, 'Bosh sahifa');
  });

  it('switches the language from the sidebar and redraws every visible text', async () => {
    await click(session, '.nav-item:nth-child(5)');
    await session.waitFor(`return document.querySelector('.settings-screen h1')`);
    await sleep(400);
    const uzbek = await visibleTexts(session);
    await click(session, '.language-option:nth-child(2)');
    await session.waitFor(`return document.documentElement.lang === 'ru'`);
    await sleep(400);
    const russian = await visibleTexts(session);
    assert.equal(russian.length, uzbek.length, 'the same texts, in the same places');
    // Names that read the same in every language: codes, language and typeface names, the
    // product, the theme called Espresso, a size and the library path.
    const neutral = new Set([
      'UZ',
      'RU',
      'EN',
      'O‘zbekcha',
      'Русский',
      'English',
      'Fraunces',
      'Literata',
      'Figtree',
      'Espresso',
      'Writer',
      'Inkharbor Writer',
      '·',
      '19',
      'px',
      'centre.example.uz',
    ]);
    const unchanged = uzbek.filter(
      (text, index) => text === russian[index] && !neutral.has(text) && !text.startsWith('/'),
    );
    assert.deepEqual(unchanged, []);
    const stored = await session.execute(
      `return JSON.parse(localStorage.getItem('writer.prefs.v2')).lang`,
    );
    assert.equal(stored, 'ru');
  });

  it('toggles the theme and keeps the choice', async () => {
    const theme = () => session.execute('return document.documentElement.dataset.theme');
    const before = await theme();
    await click(session, '.theme-toggle');
    const after = before === 'dark' ? 'light' : 'dark';
    assert.equal(await theme(), after);
    const stored = await session.execute(
      `return JSON.parse(localStorage.getItem('writer.prefs.v2')).theme`,
    );
    assert.equal(stored, after);
    const label = await session.execute(
      `return document.querySelector('.theme-toggle').getAttribute('aria-label')`,
    );
    assert.equal(label, after === 'dark' ? 'Светлая тема' : 'Тёмная тема');
    await click(session, '.theme-toggle');
    assert.equal(await theme(), before);
  });

  it('toggles the palette with Ctrl+K and leaves the three "Go" entries for "go"', async () => {
    await click(session, '.language-option:nth-child(3)');
    await session.waitFor(`return document.documentElement.lang === 'en'`);
    await session.pressChord([CTRL, 'k']);
    await session.waitFor(`return document.activeElement?.classList.contains('palette-input')`);
    await session.sendKeys(await session.find('.palette-input'), 'go');
    const entries = await session.waitFor(`
      const rows = [...document.querySelectorAll('.palette-entry')];
      return rows.length === 3 && rows.map((row) => [row.textContent, row.getAttribute('aria-selected')]);`);
    assert.deepEqual(entries, [
      ['Go to drafts', 'true'],
      ['Go home', 'false'],
      ['Go to my mistakes', 'false'],
    ]);
    await sleep(1200);
    screenshot('shell-palette-en');
    await session.pressChord([CTRL, 'k']);
    assert.ok(
      await until(
        async () => !(await session.execute(`return document.querySelector('.palette')`)),
      ),
    );
  });

  it('runs the chosen palette entry after the palette has closed', async () => {
    await session.pressChord([CTRL, 'k']);
    await session.waitFor(`return document.activeElement?.classList.contains('palette-input')`);
    await session.sendKeys(await session.find('.palette-input'), 'go');
    await session.pressChord(['\uE015']);
    await session.pressChord(['\uE007']);
    await session.waitFor(
      `return document.querySelector('.nav-item[aria-current="page"]')?.textContent === 'Home'`,
    );
    assert.equal(await session.execute(`return document.querySelector('.palette')`), null);
  });

  it('shows what a typed centre address becomes and whether a centre answers there', async () => {
    // A stand-in centre on this computer: it answers the recent-assessments request and
    // nothing else, so a wrong path is a server that is not a centre.
    const requests = [];
    const centre = createServer((request, response) => {
      requests.push(request.url);
      const known = request.url === '/api/v1/public/apps/writer/assessments/?limit=1';
      response.writeHead(known ? 200 : 404, {
        'content-type': 'application/json',
      });
      response.end(known ? '{"success":true,"data":[]}' : '{"detail":"Not found."}');
    });
    await new Promise((done) => centre.listen(0, '127.0.0.1', done));
    const { port } = centre.address();
    try {
      await click(session, '.language-option:nth-child(3)');
      await click(session, '.nav-item:nth-child(5)');
      await session.waitFor(
        `return document.documentElement.lang === 'en' && document.getElementById('settings-centre')`,
      );
      const field = await session.find('#settings-centre');
      await session.sendKeys(field, `127.0.0.1:${port}`);
      const meaning = await session.waitFor(
        `return document.querySelector('.centre-meaning')?.textContent`,
      );
      assert.equal(meaning, `Connects to http://127.0.0.1:${port}/api/v1/`);
      await session.execute(
        `[...document.querySelectorAll('.centre-address button')][0].click(); return null`,
      );
      const answered = await session.waitFor(
        `return document.querySelector('.centre-test-result')?.textContent`,
      );
      assert.equal(answered, 'Your centre answered. Assessment is ready to use.');
      await session.execute(`document.querySelector('.main-scroll').scrollTop = 1e6; return null`);
      await sleep(1500);
      screenshot('shell-settings-centre-en');

      await session.sendKeys(field, '/elsewhere');
      await session.waitFor(
        `return document.querySelector('.centre-test-result')?.textContent === ''`,
      );
      await session.execute(
        `[...document.querySelectorAll('.centre-address button')][0].click(); return null`,
      );
      const refused = await session.waitFor(
        `return document.querySelector('.centre-test-result')?.textContent`,
      );
      assert.match(refused, /^No centre answered at this address/);
      assert.deepEqual(requests, [
        '/api/v1/public/apps/writer/assessments/?limit=1',
        '/elsewhere/api/v1/public/apps/writer/assessments/?limit=1',
      ]);
      const stored = await session.execute(
        `return JSON.parse(localStorage.getItem('writer.prefs.v2')).centreAddress`,
      );
      assert.equal(stored, `127.0.0.1:${port}/elsewhere`);
    } finally {
      centre.close();
    }
  });

  for (const lang of ['uz', 'ru', 'en']) {
    for (const theme of ['light', 'dark']) {
      it(`draws the shell in ${lang} with the ${theme} theme`, async () => {
        await session.execute(`
          const codes = ['uz', 'ru', 'en'];
          document.querySelectorAll('.language-option')[codes.indexOf('${lang}')].click();
          if (document.documentElement.dataset.theme !== '${theme}') document.querySelector('.theme-toggle').click();
          return null;`);
        await session.waitFor(
          `return document.documentElement.lang === '${lang}' && document.documentElement.dataset.theme === '${theme}'`,
        );
        await click(session, '.nav-item:nth-child(1)');
        await sleep(1200);
        screenshot(`shell-home-${lang}-${theme}`);
        await click(session, '.nav-item:nth-child(5)');
        await session.waitFor(`return document.querySelector('.settings-screen')`);
        await sleep(1200);
        screenshot(`shell-settings-${lang}-${theme}`);
        await click(session, '.nav-item:nth-child(6)');
        await session.waitFor(`return document.querySelector('.about-screen')`);
        await sleep(1200);
        screenshot(`shell-about-${lang}-${theme}`);
      });
    }
  }
});

describe('closing the window', () => {
  const library = '{"format":"writer.library","version":2,"documents":[],"activity":{}}';

  // Records the flush event and the commands the page sends, and holds back `library_save`
  // before the host sees it, so the test can look at the window while the close waits.
  const watchClose = `
    window.__closeLog = [];
    window.addEventListener('writer:flush', () => __closeLog.push('flush'));
    window.addEventListener('inkharbor:call', (event) => {
      const call = JSON.parse(event.detail);
      // Autosaves before the close request are not the close's save; only hold the one after it.
      if (call.name !== 'library_save' || window.__releaseSave || !__closeLog.includes('flush')) return;
      __closeLog.push('library_save');
      window.__heldSave = { detail: event.detail, id: call.id, contents: call.args.contents };
      event.stopImmediatePropagation();
    }, true);
    return null;`;

  async function launchWithLibrary() {
    const dataDir = scratchDir();
    writeFileSync(join(dataDir, 'writer-library.json'), library);
    const app = await launchApp({ dataDir });
    await shellReady(app.session);
    await app.session.execute(watchClose);
    return { app, dataDir };
  }

  async function closeAndHoldSave(session) {
    await click(session, '.window-control.close');
    await session.waitFor(`return window.__heldSave`);
    assert.deepEqual(await session.execute('return __closeLog'), ['flush', 'library_save']);
    await sleep(300);
    assert.equal(visibleWindows().length, 1, 'the window waits for the save');
  }

  it('commits the edits, saves the library and then closes', async () => {
    const { app, dataDir } = await launchWithLibrary();
    try {
      const { session } = app;
      await closeAndHoldSave(session);
      // The library as the page holds it, which is what reaches the disk.
      const saved = await session.execute('return __heldSave.contents');
      assert.equal(JSON.parse(saved).format, 'writer.library');
      await session.execute(`
        const held = window.__heldSave;
        window.__releaseSave = true;
        // Later, so this script has answered before the window goes away.
        setTimeout(() => document.dispatchEvent(new CustomEvent('inkharbor:call', { detail: held.detail })), 50);
        return null;`);
      assert.ok(await until(() => visibleWindows().length === 0), 'the window closed');
      assert.equal(readFileSync(join(dataDir, 'writer-library.json'), 'utf8'), saved);
    } finally {
      await app.close();
      rmSync(dataDir, { recursive: true, force: true });
    }
  });

  it('closes the window even when the save fails', async () => {
    const { app, dataDir } = await launchWithLibrary();
    try {
      const { session } = app;
      await closeAndHoldSave(session);
      // The host's failure answer for the held save, as the bridge delivers it.
      await session.execute(`
        const reply = JSON.stringify({ id: __heldSave.id, ok: false, value: 'No space left on device' });
        setTimeout(() => document.dispatchEvent(new CustomEvent('inkharbor:reply', { detail: reply })), 50);
        return null;`);
      assert.ok(await until(() => visibleWindows().length === 0), 'the window closed');
    } finally {
      await app.close();
      rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
