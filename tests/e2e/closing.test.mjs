// What the window keeps when it closes: every key typed just before the title bar's ✕ (eighty
// closes, at four delays after the last key), and the writing clock's seconds when the window
// is closed with ✕ or the desktop's Alt+F4, or hidden. Each close needs an app of its own.
import assert from 'node:assert/strict';
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import {
  caretAtEnd,
  draft,
  libraryText,
  openDraft,
  pressOnWindow,
  typeText,
} from './harness/editor.mjs';
import { visibleWindows } from './harness/screen.mjs';
import {
  LIBRARY,
  inEnglish,
  libraryWhen,
  readLibrary,
  run,
  shellReady,
  sleep,
} from './harness/page.mjs';

describe('closing the window right after typing', () => {
  // Each delay is tried this many times; the window closes this long after the last key.
  // EDITOR_CLOSE_ROUNDS sets another number, for a longer hunt or a quick look.
  const rounds = Number(process.env.EDITOR_CLOSE_ROUNDS ?? 20);
  const delays = [0, 100, 250, 499];

  async function typeThenClose(delay, round) {
    const dataDir = scratchDir();
    writeFileSync(
      join(dataDir, LIBRARY),
      libraryText([draft('typed', { content: '<p>Start</p>', words: 1, timerMinutes: 0 })]),
    );
    const app = await launchApp({ dataDir });
    try {
      const { session } = app;
      await shellReady(session);
      await openDraft(session, 'typed');
      await caretAtEnd(session);
      const token = ` w${delay}r${round}`;
      await typeText(session, token);
      if (delay > 0) await sleep(delay);
      await run(
        session,
        `setTimeout(() => document.querySelector('.window-control.close').click()); return null`,
      );
      const deadline = Date.now() + 10000;
      while (visibleWindows().length > 0 && Date.now() < deadline) await sleep(20);
      const saved = readLibrary(dataDir)?.documents?.[0]?.content ?? '';
      return { token, saved };
    } finally {
      await app.close();
      rmSync(dataDir, { recursive: true, force: true });
    }
  }

  for (const delay of delays) {
    it(`keeps what was typed when the window closes ${delay} ms after the last key`, async () => {
      const lost = [];
      for (let round = 0; round < rounds; round += 1) {
        const { token, saved } = await typeThenClose(delay, round);
        if (!saved.includes(token.trim())) lost.push(`${token}: ${saved}`);
      }
      assert.deepEqual(lost, []);
    });
  }
});

describe('the writing clock when the window goes', () => {
  // The clock starts with the first key typed into a timed draft that has no time spent; the
  // window goes this long afterwards.
  const CLOCK_MS = 12000;
  const LIMIT_MINUTES = 20;

  // Opens the timed draft, types into it and answers when the clock started, on the page's clock.
  async function startClock(session) {
    await shellReady(session);
    await openDraft(session, 'timed');
    await caretAtEnd(session);
    await run(
      session,
      `document.addEventListener('input', () => (window.__clockStartedAt ??= Date.now())); return null`,
    );
    await typeText(session, ' x');
    await session.waitFor(
      `return document.querySelector('.timer-pill').classList.contains('is-running')`,
    );
    return run(session, `return __clockStartedAt`);
  }

  function timedLibrary(dataDir) {
    writeFileSync(
      join(dataDir, LIBRARY),
      libraryText([
        draft('timed', { content: '<p>Start</p>', words: 1, timerMinutes: LIMIT_MINUTES }),
      ]),
    );
  }

  const storedTime = (dataDir) =>
    readLibrary(dataDir)?.documents?.find((document) => document.id === 'timed')?.timeSpent;

  // The seconds stored are those up to the moment the page heard that the window is going (a
  // loaded machine may deliver the desktop's request late, but every second until then counts),
  // give or take the rounding to whole seconds.
  function assertTimeOfClose(t, spent, heardMs) {
    t.diagnostic(`stored ${spent} s; heard ${heardMs} ms after the clock started`);
    assert.ok(
      Math.abs(spent - heardMs / 1000) <= 0.55,
      `stored ${spent} s; the page heard the window go ${heardMs} ms after the clock started`,
    );
  }

  // Answers, once the window is asked to close, when the page heard it, on the page's clock. The
  // editor has written its text and the clock's time by then, in the listener before this one.
  async function closeHeard(session) {
    // A loaded machine may take long to deliver the desktop's key; the script waits for it.
    await session.call('POST', '/timeouts', { script: 120000 });
    const { value } = await session.executeAsync(
      `return await new Promise((resolve) =>
        window.addEventListener('inkharbor:close-requested', () => resolve(Date.now()), { once: true }))`,
    );
    return value;
  }

  // Each way of closing at the moment `at` (the page's clock and this machine's are one): what
  // the page is told beforehand, and what is done from outside at that moment. The page listens
  // for the request in between.
  const closes = [
    {
      how: 'the title bar’s ✕',
      prepare: (session, at) =>
        run(
          session,
          `setTimeout(() => document.querySelector('.window-control.close').click(), ${at} - Date.now()); return null`,
        ),
      act: async () => {},
    },
    {
      how: 'the desktop’s Alt+F4',
      prepare: async () => {},
      act: async (at) => {
        await sleep(at - Date.now());
        pressOnWindow('alt+F4');
      },
    },
  ];

  for (const { how, prepare, act } of closes) {
    it(`keeps the time of a running clock closed with ${how} 12 s after it started`, async (t) => {
      const dataDir = scratchDir();
      timedLibrary(dataDir);
      let app = await launchApp({ dataDir });
      try {
        const startedAt = await startClock(app.session);
        await prepare(app.session, startedAt + CLOCK_MS);
        const heard = closeHeard(app.session);
        await act(startedAt + CLOCK_MS);
        const heardAt = await heard;
        const deadline = Date.now() + 15000;
        while (visibleWindows().length > 0 && Date.now() < deadline) await sleep(20);
        await app.close();
        app = null;
        const spent = storedTime(dataDir);
        assertTimeOfClose(t, spent, heardAt - startedAt);

        app = await launchApp({ dataDir });
        await inEnglish(app.session);
        await openDraft(app.session, 'timed');
        const left = LIMIT_MINUTES * 60 - spent;
        const shown = `${String(Math.floor(left / 60)).padStart(2, '0')}:${String(left % 60).padStart(2, '0')}`;
        assert.equal(
          await run(app.session, `return document.querySelector('.timer-pill-text').textContent`),
          shown,
        );
      } finally {
        await app?.close();
        rmSync(dataDir, { recursive: true, force: true });
      }
    });
  }

  it('keeps the time of a running clock when the window is hidden 12 s after it started', async (t) => {
    const dataDir = scratchDir();
    timedLibrary(dataDir);
    const app = await launchApp({ dataDir });
    try {
      const { session } = app;
      const startedAt = await startClock(session);
      await run(
        session,
        `document.addEventListener('visibilitychange', () => (window.__hiddenAt ??= Date.now()));
        setTimeout(() => __inkharborHost.windowOp('minimize'), ${startedAt + CLOCK_MS} - Date.now());
        return null`,
      );
      await session.waitFor('return window.__hiddenAt', { timeout: CLOCK_MS + 15000 });
      const hiddenAt = await run(session, 'return __hiddenAt');
      await libraryWhen(dataDir, () => storedTime(dataDir) > 0);
      assertTimeOfClose(t, storedTime(dataDir), hiddenAt - startedAt);
    } finally {
      await app.close();
      rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
