// The editor in the real window, typed into as a person would: the empty page and the blank
// structure, planned paragraphs with their hints and labels, pasting, the clock, the word
// target, a refused save, a correction applied and undone, and a library holding half of a
// character saved all the same. What is kept when the window closes is in closing.test.mjs.
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import {
  caretAtEnd,
  draft,
  libraryText,
  openDraft,
  pressOnWindow,
  typeText,
} from './harness/editor.mjs';
import { screenshot } from './harness/screen.mjs';
import { LIBRARY, inEnglish, libraryWhen, readLibrary, run, sleep } from './harness/page.mjs';

const SETTLE_MS = 1200;
const KEY = {
  enter: '\uE007',
  backspace: '\uE003',
  ctrl: '\uE009',
  shift: '\uE008',
  end: '\uE010',
  home: '\uE011',
};

// The process id of the window's host, found by the data folder it was started with.
function hostPid(dataDir) {
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (readFileSync(`/proc/${entry}/comm`, 'utf8').trim() !== 'inkharbor-write') continue;
      const environment = readFileSync(`/proc/${entry}/environ`, 'utf8').split('\0');
      if (environment.includes(`INKHARBOR_WRITER_DIR=${dataDir}`)) return entry;
    } catch {
      // The process ended while it was being read.
    }
  }
  throw new Error(`no host runs with the data folder ${dataDir}`);
}

const INTRO_HINT = 'Paraphrase the question and state your position clearly.';
const STRUCTURED =
  `<p data-label="Intro" data-hint="${INTRO_HINT}"><br></p>` +
  '<p data-label="Body 1" data-hint="Your first reason: a topic sentence, an explanation and an example."><br></p>' +
  '<p data-label="Close" data-hint="Restate your position in new words; add nothing new."><br></p>';

const ASSESSED_TEXT =
  'Many people thinks that offices is outdated.\n\nI has worked at home for two year.';

function assessedDraft() {
  const createdAt = new Date().toISOString();
  const issue = (quote, type, suggestion) => ({
    quote,
    type,
    severity: 'major',
    suggestion,
    explanation: `Write “${suggestion}”.`,
  });
  return draft('assessed', {
    title: 'Working from home',
    content:
      '<p>Many people thinks that offices is outdated.</p><p>I has worked at home for two year.</p>',
    words: 15,
    assessments: [
      {
        id: 'as-1',
        clientRef: 'ref-1',
        createdAt,
        mode: 'full',
        exam: 'ielts_academic',
        task: 'task2',
        feedbackLanguage: 'en',
        text: ASSESSED_TEXT,
        wordCount: 15,
        result: {
          mode: 'full',
          overall: {
            score: 6,
            scale: 'ielts_band',
            band: 6,
            level: null,
            label: '',
            summary: '',
          },
          criteria: [
            {
              key: 'task_response',
              name: 'Task response',
              score: 6,
              max: 9,
              summary: '',
              strengths: [],
              improvements: [],
            },
            {
              key: 'lexical_resource',
              name: 'Lexical resource',
              score: 6.5,
              max: 9,
              summary: '',
              strengths: [],
              improvements: [],
            },
          ],
          word_count: { count: 15, minimum: 250, ok: false },
          issues: [
            issue('people thinks', 'grammar', 'people think'),
            issue('I has worked', 'grammar', 'I have worked'),
            issue('two year', 'vocabulary', 'two years'),
          ],
          rewrites: [],
          next_steps: [],
          band_up: null,
          created_at: createdAt,
        },
      },
    ],
  });
}

async function leaveEditor(session) {
  await run(session, `document.querySelector('.editor-home').click(); return null`);
  await session.waitFor(`return document.querySelector('.sidebar')`);
}

// Presses keys with the actions API on whatever has the focus.
async function press(session, keys) {
  const down = keys.map((value) => ({ type: 'keyDown', value }));
  const up = [...keys].reverse().map((value) => ({ type: 'keyUp', value }));
  await session.call('POST', '/actions', {
    actions: [{ type: 'key', id: 'keyboard', actions: [...down, ...up] }],
  });
  await session.call('DELETE', '/actions');
}

const surfaceHtml = (session) =>
  run(session, `return document.querySelector('.editor-surface').innerHTML`);

// What a paragraph shows in its place while empty: the hint drawn before it, or nothing.
const shownHints = (session) =>
  run(
    session,
    `return [...document.querySelectorAll('.editor-surface > p')].map((p) => {
      const content = getComputedStyle(p, '::before').content;
      return content === 'none' || content === 'normal' ? '' : content.replace(/^"|"$/g, '');
    })`,
  );

const placeholderShown = (session) =>
  run(
    session,
    `const s = document.querySelector('.editor-surface');
     const c = getComputedStyle(s, '::before').content;
     return c !== 'none' && c !== 'normal' ? c.replace(/^"|"$/g, '') : ''`,
  );

const toastTexts = (session) =>
  run(session, `return [...document.querySelectorAll('.toast-message')].map((t) => t.textContent)`);

describe('writing in the editor', () => {
  let app;
  let dataDir;
  before(async () => {
    dataDir = scratchDir();
    writeFileSync(
      join(dataDir, LIBRARY),
      libraryText([
        draft('empty'),
        draft('blank', {
          exam: 'free',
          task: 'free',
          templateId: 'blank',
          target: 0,
          timerMinutes: 0,
          content: '<p data-hint="Start writing…"><br></p>',
        }),
        draft('planned', {
          templateId: 't2-opinion',
          content: STRUCTURED,
          timerMinutes: 40,
          timeSpent: 95,
        }),
        draft('short', {
          target: 5,
          content: '<p>One two</p>',
          words: 2,
          timerMinutes: 0,
        }),
        assessedDraft(),
      ]),
    );
    app = await launchApp({ dataDir });
    await inEnglish(app.session);
  });
  after(async () => {
    await app?.close();
    rmSync(dataDir, { recursive: true, force: true });
  });

  it('shows an empty document as one empty paragraph with the caret in it, and starts its clock on the first key', async () => {
    const { session } = app;
    await openDraft(session, 'empty');
    await session.waitFor(`return document.activeElement?.classList.contains('editor-surface')`);
    // The caret is in the one paragraph, which is marked as the active one.
    await session.waitFor(
      `return document.querySelector('.editor-surface').innerHTML === '<p class="is-active"><br></p>'`,
    );
    assert.equal(
      await run(
        session,
        `const n = getSelection().anchorNode; return n === document.querySelector('.editor-surface > p') || n.parentNode === document.querySelector('.editor-surface > p')`,
      ),
      true,
    );
    assert.equal(await placeholderShown(session), 'Start writing…');
    assert.equal(
      await run(
        session,
        `return document.querySelector('.timer-pill').classList.contains('is-running')`,
      ),
      false,
    );
    await sleep(SETTLE_MS);
    screenshot('editor-empty');
    await typeText(session, 'Hello');
    await session.waitFor(
      `return document.querySelector('.timer-pill').classList.contains('is-running')`,
    );
    assert.equal(await placeholderShown(session), '');
    assert.equal(await surfaceHtml(session), '<p class="is-active">Hello</p>');
    await leaveEditor(session);
  });

  it('shows the blank structure’s “Start writing…” until the first key', async () => {
    const { session } = app;
    await openDraft(session, 'blank');
    await session.waitFor(`return document.activeElement?.classList.contains('editor-surface')`);
    assert.deepEqual(await shownHints(session), ['Start writing…']);
    assert.equal(
      await run(
        session,
        `return getComputedStyle(document.querySelector('.editor-surface > p'), '::before').fontStyle`,
      ),
      'italic',
    );
    await typeText(session, 'A');
    await session.waitFor(
      `return !document.querySelector('.editor-surface > p').hasAttribute('data-empty')`,
    );
    assert.deepEqual(await shownHints(session), ['']);
    await leaveEditor(session);
  });

  it('keeps the next hint and one label after Enter, brings a hint back, and leaves a spent clock alone', async () => {
    const { session } = app;
    await openDraft(session, 'planned');
    await run(
      session,
      `
      const intro = document.querySelector('.editor-surface > p');
      document.querySelector('.editor-surface').focus();
      getSelection().collapse(intro, 0);
      return null`,
    );
    await typeText(session, 'Offices matter');
    await press(session, [KEY.enter]);
    await session.waitFor(`return document.querySelectorAll('.editor-surface > p').length === 4`);
    const labels = await run(
      session,
      `return [...document.querySelectorAll('.editor-surface > p')].map((p) => p.getAttribute('data-label'))`,
    );
    assert.deepEqual(labels, ['Intro', null, 'Body 1', 'Close']);
    const hints = await shownHints(session);
    assert.equal(hints[1], '', 'the new paragraph is the writer’s own');
    assert.match(hints[2], /^Your first reason/);
    assert.equal(
      await run(
        session,
        `return document.querySelector('.timer-pill').classList.contains('is-running')`,
      ),
      false,
    );
    await sleep(SETTLE_MS);
    screenshot('editor-structure');

    // Delete the Intro's text with Backspace from its end: its hint comes back.
    await run(
      session,
      `
      const intro = document.querySelector('.editor-surface > p');
      getSelection().collapse(intro.firstChild, intro.firstChild.length);
      return null`,
    );
    for (let count = 0; count < 'Offices matter'.length; count += 1)
      await press(session, [KEY.backspace]);
    await sleep(300);
    assert.equal(
      await surfaceHtml(session),
      `<p data-label="Intro" data-hint="${INTRO_HINT}" class="is-active" data-empty=""><br></p><p><br></p>` +
        STRUCTURED.slice(STRUCTURED.indexOf('<p data-label="Body 1"')).replaceAll(
          '"><br>',
          '" data-empty=""><br>',
        ),
    );
    assert.equal((await shownHints(session))[0], INTRO_HINT);
    await leaveEditor(session);
  });

  it('pastes paragraphs, a single line and markup characters as text', async () => {
    const { session } = app;
    await openDraft(session, 'empty');
    const paste = (text) =>
      run(
        session,
        `
        const surface = document.querySelector('.editor-surface');
        surface.focus();
        const data = new DataTransfer();
        data.setData('text/plain', ${JSON.stringify(text)});
        surface.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
        return null`,
      );
    await run(
      session,
      `
      const surface = document.querySelector('.editor-surface');
      surface.innerHTML = '<p><br></p>';
      surface.focus();
      getSelection().collapse(surface.firstChild, 0);
      return null`,
    );
    await paste('One\n\nTwo\nlines');
    assert.deepEqual(
      await run(
        session,
        `return [...document.querySelectorAll('.editor-surface > p')].map((p) => p.innerHTML.replace(/ class="is-active"/, ''))`,
      ),
      ['One', 'Two<br>lines'],
    );
    await paste('One\nTwo <b>&</b>');
    assert.deepEqual(
      await run(
        session,
        `const last = document.querySelector('.editor-surface > p:last-child');
        return [last.textContent.replace(/\u00a0/g, ' '), last.querySelector('b') === null]`,
      ),
      ['TwolinesOne Two <b>&</b>', true],
    );
    await leaveEditor(session);
  });

  it('celebrates the word target once per opening', async () => {
    const { session } = app;
    await openDraft(session, 'short');
    await run(
      session,
      `
      window.__toastLog = [];
      new MutationObserver(() => {
        for (const toast of document.querySelectorAll('.toast-message')) {
          if (!toast.__seen) { toast.__seen = true; __toastLog.push(toast.textContent); }
        }
      }).observe(document.querySelector('.toast-stack'), { childList: true, subtree: true });
      const text = document.querySelector('.editor-surface > p').firstChild;
      document.querySelector('.editor-surface').focus();
      getSelection().collapse(text, text.length);
      return null`,
    );
    await typeText(session, ' three four five');
    await session.waitFor(`return __toastLog.length > 0`);
    assert.equal(
      await run(
        session,
        `return document.querySelector('.words-pill').classList.contains('is-done')`,
      ),
      true,
    );
    for (let count = 0; count < 5; count += 1) await press(session, [KEY.backspace]);
    await sleep(200);
    await typeText(session, 'five six');
    await sleep(600);
    assert.deepEqual(await run(session, `return __toastLog`), ['Word target reached — nice.']);
    await leaveEditor(session);
  });

  it('shows the corrections, applies one in the text, undoes it with Ctrl+Z, and moves the marks as the text changes', async () => {
    const { session } = app;
    await openDraft(session, 'assessed');
    await run(
      session,
      `[...document.querySelectorAll('.panel-tab-button')].find((b) => b.textContent.startsWith('Feedback')).click(); return null`,
    );
    await session.waitFor(`return CSS.highlights.get('ih-grammar')?.size === 2`);
    const marked = () =>
      run(
        session,
        `return [...CSS.highlights.keys()].filter((name) => name !== 'ih-flash').sort().map((name) => [name, [...CSS.highlights.get(name)].map(String)])`,
      );
    // The marks are placed a pause after the last change; a busy machine may take a little longer.
    const marksBecome = async (expected) => {
      const deadline = Date.now() + 2000;
      let actual = await marked();
      while (JSON.stringify(actual) !== JSON.stringify(expected) && Date.now() < deadline) {
        await sleep(50);
        actual = await marked();
      }
      assert.deepEqual(actual, expected);
    };
    await marksBecome([
      ['ih-grammar', ['people thinks', 'I has worked']],
      ['ih-vocabulary', ['two year']],
    ]);
    await sleep(SETTLE_MS);
    screenshot('editor-feedback');

    // Show in text flashes the passage.
    await run(session, `document.querySelectorAll('.issue-quote')[2].click(); return null`);

    assert.equal(
      await run(session, `return String([...CSS.highlights.get('ih-flash')][0])`),
      'two year',
    );

    // Apply replaces the passage, records it, and Ctrl+Z brings the old words back.
    await run(session, `document.querySelector('.issue-apply').click(); return null`);
    const firstParagraph = () =>
      run(session, `return document.querySelector('.editor-surface > p').textContent`);
    assert.equal(await firstParagraph(), 'Many people think that offices is outdated.');
    await session.waitFor(
      `return [...document.querySelectorAll('.toast-message')].some((t) => t.textContent === 'Correction applied')`,
    );
    assert.equal(
      await run(
        session,
        `return document.querySelector('.feedback-issue .issue-suggestion .btn').disabled`,
      ),
      true,
    );
    await session.waitFor(`return CSS.highlights.get('ih-grammar')?.size === 1`);
    await sleep(SETTLE_MS);
    screenshot('editor-applied');
    pressOnWindow('ctrl+z');
    await session.waitFor(
      `return document.querySelector('.editor-surface > p').textContent.includes('people thinks')`,
    );

    // Typing before a marked passage moves its mark within about a quarter of a second.
    await run(
      session,
      `
      const second = document.querySelectorAll('.editor-surface > p')[1];
      second.closest('.editor-surface').focus();
      getSelection().collapse(second.firstChild, 0);
      // Both moments are taken on the page's clock, so that a slow round trip to the driver on
      // a loaded machine does not count against the page.
      const before = CSS.highlights.get('ih-grammar');
      document.addEventListener('input', () => (window.__lastInputAt = performance.now()));
      const watch = () => {
        if (CSS.highlights.get('ih-grammar') !== before) window.__marksMovedAt = performance.now();
        else requestAnimationFrame(watch);
      };
      requestAnimationFrame(watch);
      return null`,
    );
    await typeText(session, 'Since May ');
    await session.waitFor(`return window.__marksMovedAt`);
    const moved = Math.round(await run(session, `return __marksMovedAt - __lastInputAt`));
    assert.ok(moved < 600, `the marks moved ${moved} ms after the last key`);
    await marksBecome([
      ['ih-grammar', ['I has worked']],
      ['ih-vocabulary', ['two year']],
    ]);
    await leaveEditor(session);
  });

  it('draws focus mode, the draft menu, the link form and the dark theme', async () => {
    const { session } = app;
    await openDraft(session, 'assessed');
    await run(
      session,
      `document.querySelector('.menu-anchor > button[aria-haspopup="menu"]').click(); return null`,
    );
    await session.waitFor(`return document.querySelector('.menu')`);
    await sleep(SETTLE_MS);
    screenshot('editor-menu');
    await press(session, ['\uE00C']);
    await run(
      session,
      `
      const text = document.querySelector('.editor-surface > p').firstChild;
      document.querySelector('.editor-surface').focus();
      getSelection().setBaseAndExtent(text, 5, text, 11);
      return null`,
    );
    await run(
      session,
      `document.querySelector('.tool[aria-label="Link"]').dispatchEvent(new MouseEvent('mousedown', { bubbles: true, cancelable: true })); document.querySelector('.tool[aria-label="Link"]').click(); return null`,
    );
    await session.waitFor(`return document.activeElement?.closest('.link-form')`);
    await typeText(session, 'example.org');
    await sleep(SETTLE_MS);
    screenshot('editor-link-form');
    await press(session, [KEY.enter]);
    await session.waitFor(`return document.querySelector('.editor-surface a')`);
    assert.deepEqual(
      await run(
        session,
        `const a = document.querySelector('.editor-surface a'); return [a.textContent, a.getAttribute('href'), a.rel]`,
      ),
      ['people', 'https://example.org', 'noreferrer noopener'],
    );
    // The toolbar keeps the selection: Bold wraps it, the toolbar's Undo takes it back, and an
    // outline row brings the caret to the end of its paragraph.
    const tool = (label) =>
      run(
        session,
        `const b = document.querySelector('.tool[aria-label^=${JSON.stringify(label)}]');
        b.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, cancelable: true })); b.click(); return null`,
      );
    await run(
      session,
      `const text = document.querySelectorAll('.editor-surface > p')[1].firstChild;
      document.querySelector('.editor-surface').focus();
      getSelection().setBaseAndExtent(text, 0, text, 5);
      return null`,
    );
    await tool('Bold');
    await session.waitFor(
      `return document.querySelector('.editor-surface > p:nth-child(2) > b:first-child')?.textContent.length === 5`,
    );
    await tool('Undo');
    await session.waitFor(`return document.querySelector('.editor-surface b') === null`);
    await run(session, `document.querySelectorAll('.outline-row')[0].click(); return null`);
    assert.deepEqual(
      await run(
        session,
        `const s = getSelection(); return [document.activeElement.className, s.anchorNode.textContent.endsWith('outdated.'), s.isCollapsed]`,
      ),
      ['editor-surface', true, true],
    );
    await press(session, [KEY.ctrl, KEY.shift, 'f']);
    await session.waitFor(`return document.querySelector('.editor-screen.is-focus')`);
    assert.equal(await run(session, `return document.querySelectorAll('.editor-rail').length`), 0);
    await run(
      session,
      `document.querySelector('.stage-column').dispatchEvent(new MouseEvent('mousemove', { bubbles: true })); return null`,
    );
    await sleep(SETTLE_MS);
    screenshot('editor-focus');
    await press(session, ['\uE00C']);
    await session.waitFor(`return !document.querySelector('.editor-screen.is-focus')`);
    await run(session, `document.documentElement.setAttribute('data-theme', 'dark'); return null`);
    await run(
      session,
      `[...document.querySelectorAll('.panel-tab-button')].find((b) => b.textContent.startsWith('Feedback')).click(); return null`,
    );
    await sleep(SETTLE_MS);
    screenshot('editor-dark');
    await run(session, `document.documentElement.setAttribute('data-theme', 'light'); return null`);

    // A narrow window keeps the dot of the save status and drops the chip.
    const rect = await session.call('GET', '/window/rect');
    await session.call('POST', '/window/rect', {
      width: 1040,
      height: rect.height,
    });
    await session.waitFor(`return window.innerWidth <= 1080`);
    assert.deepEqual(
      await run(
        session,
        `return ['.save-status-text', '.editor-chip'].map((s) => getComputedStyle(document.querySelector(s)).display)`,
      ),
      ['none', 'none'],
    );
    // The window's picture follows a resize a moment later than the page does.
    await sleep(3 * SETTLE_MS);
    screenshot('editor-narrow');
    await session.call('POST', '/window/rect', {
      width: rect.width,
      height: rect.height,
    });
    await leaveEditor(session);
  });

  it('says so when the host refuses Ctrl+S, keeping the text and showing “Not saved”', async () => {
    const { session } = app;
    await openDraft(session, 'empty');
    // A folder where the host writes the library's next text before it replaces the file: the
    // save fails. (A folder in the library's own place would be kept aside and replaced.)
    const blocked = join(dataDir, `writer-library.${hostPid(dataDir)}.tmp`);
    mkdirSync(join(blocked, 'blocked'), { recursive: true });
    await run(session, `document.querySelector('.editor-surface').focus(); return null`);
    await typeText(session, ' kept');
    await press(session, [KEY.ctrl, 's']);
    await session.waitFor(
      `return [...document.querySelectorAll('.toast.error .toast-message')].some((t) => t.textContent === 'Couldn’t save. Your text is still here — try Save as.')`,
    );
    await session.waitFor(
      `return document.querySelector('.save-status-text').textContent === 'Not saved'`,
    );
    await sleep(800);
    assert.equal(
      await run(session, `return document.querySelector('.save-status-text').textContent`),
      'Not saved',
    );
    assert.match(await surfaceHtml(session), /kept/);
    await sleep(SETTLE_MS);
    screenshot('editor-not-saved');
    rmSync(blocked, { recursive: true, force: true });
  });

  it('writes the text at once when the window is hidden', async () => {
    const { session } = app;
    await openDraft(session, 'short');
    await caretAtEnd(session);
    await run(
      session,
      `document.addEventListener('keydown', () => (window.__lastKeyAt = Date.now())); return null`,
    );
    await typeText(session, ' hidden');
    await session.executeAsync(`return await __inkharborHost.windowOp('minimize')`);
    const deadline = Date.now() + 5000;
    let saved = readLibrary(dataDir);
    while (!JSON.stringify(saved ?? '').includes('hidden') && Date.now() < deadline) {
      await sleep(20);
      saved = readLibrary(dataDir);
    }
    const lastKeyAt = await run(session, `return __lastKeyAt`);
    const started = Date.parse(saved.savedAt) - lastKeyAt;
    assert.match(saved.documents.find((d) => d.id === 'short').content, /hidden/);
    // Typing alone would write the library no sooner than the pause in typing and the autosave's
    // own pause after it.
    assert.ok(started < 900, `the save began ${started} ms after the last key`);
  });
});

describe('a library holding half of a character', () => {
  it('saves what is typed in another draft, with the half replaced', async () => {
    const dataDir = scratchDir();
    // JSON.stringify writes the lone half as the escape \ud83d, as any program may.
    writeFileSync(
      join(dataDir, LIBRARY),
      libraryText([
        draft('cut', {
          title: 'Cut \ud83d',
          content: '<p>Half \ude00 here</p>',
          words: 2,
        }),
        draft('other', { content: '<p>Start</p>', words: 1, timerMinutes: 0 }),
      ]),
    );
    const before = readFileSync(join(dataDir, LIBRARY), 'utf8');
    assert.match(before, /\\ud83d/);
    const app = await launchApp({ dataDir });
    try {
      const { session } = app;
      await inEnglish(session);
      await openDraft(session, 'other');
      await caretAtEnd(session);
      await typeText(session, ' typed');
      const saved = await libraryWhen(dataDir, (library) =>
        library.documents.some((document) => document.content.includes('typed')),
      );
      await session.waitFor(
        `const status = document.querySelector('.save-status');
        return status.classList.contains('is-saved') && status.textContent === 'Saved'`,
      );
      const cut = saved.documents.find((document) => document.id === 'cut');
      assert.deepEqual([cut.title, cut.content], ['Cut \ufffd', '<p>Half \ufffd here</p>']);
      assert.doesNotMatch(readFileSync(join(dataDir, LIBRARY), 'utf8'), /\\u[dD][89a-fA-F]/);
    } finally {
      await app.close();
      rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
