// The editor in the real window, typed into as a person would: the empty page and the blank
// structure, planned paragraphs with their hints and labels, pasting, the clock, the word
// target, a refused save, a correction applied and undone, no keystroke and no second of the
// clock lost on close, and a library holding half of a character saved all the same.
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import { execFileSync } from 'node:child_process';
import { screenshot, visibleWindows } from './harness/screen.mjs';
import {
  LIBRARY,
  inEnglish,
  libraryWhen,
  readLibrary,
  run,
  shellReady,
  sleep,
} from './harness/page.mjs';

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

// Presses keys on the window through the X server, as a keyboard would: the web view's own key
// bindings, such as Ctrl+Z for undo, answer only real key events.
function pressOnWindow(keys) {
  const [id] = visibleWindows();
  execFileSync('xdotool', ['windowactivate', '--sync', id]);
  execFileSync('xdotool', ['key', '--clearmodifiers', keys]);
}

// The machine is shared, so a start may take a while.
const INTRO_HINT = 'Paraphrase the question and state your position clearly.';
const STRUCTURED =
  `<p data-label="Intro" data-hint="${INTRO_HINT}"><br></p>` +
  '<p data-label="Body 1" data-hint="Your first reason: a topic sentence, an explanation and an example."><br></p>' +
  '<p data-label="Close" data-hint="Restate your position in new words; add nothing new."><br></p>';

function draft(id, fields = {}) {
  const now = Date.now();
  return {
    id,
    title: `Draft ${id}`,
    exam: 'ielts_academic',
    task: 'task2',
    prompt: 'Some people think that working from home is better. Discuss.',
    content: '',
    notes: '',
    target: 250,
    timerMinutes: 40,
    timeSpent: 0,
    words: 0,
    createdAt: now,
    updatedAt: now,
    assessments: [],
    pending: null,
    ...fields,
  };
}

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

function libraryText(documents) {
  return JSON.stringify({
    format: 'writer.library',
    version: 2,
    savedAt: new Date().toISOString(),
    documents,
    activity: {},
  });
}

async function openDraft(session, id) {
  await run(session, `document.querySelector('.editor-home')?.click(); return null`);
  await run(session, `document.querySelector('.nav-item:nth-child(2)')?.click(); return null`);
  await session.waitFor(
    `return document.querySelector('.draft-row[data-doc-id="${id}"] .draft-open')`,
  );
  await run(
    session,
    `document.querySelector('.draft-row[data-doc-id="${id}"] .draft-open').click(); return null`,
  );
  await session.waitFor(`return document.querySelector('.editor-surface')?.childElementCount > 0`);
}

async function leaveEditor(session) {
  await run(session, `document.querySelector('.editor-home').click(); return null`);
  await session.waitFor(`return document.querySelector('.sidebar')`);
}

// Focuses the surface with the caret at the end of its first paragraph's text.
const caretAtEnd = (session) =>
  run(
    session,
    `const text = document.querySelector('.editor-surface > p').firstChild;
    document.querySelector('.editor-surface').focus();
    getSelection().collapse(text, text.length);
    return null`,
  );

// Presses keys with the actions API on whatever has the focus.
async function press(session, keys) {
  const down = keys.map((value) => ({ type: 'keyDown', value }));
  const up = [...keys].reverse().map((value) => ({ type: 'keyUp', value }));
  await session.call('POST', '/actions', {
    actions: [{ type: 'key', id: 'keyboard', actions: [...down, ...up] }],
  });
  await session.call('DELETE', '/actions');
}

async function typeText(session, text) {
  const actions = [];
  for (const character of text)
    actions.push({ type: 'keyDown', value: character }, { type: 'keyUp', value: character });
  await session.call('POST', '/actions', {
    actions: [{ type: 'key', id: 'keyboard', actions }],
  });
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
      window.__before = CSS.highlights.get('ih-grammar');
      return null`,
    );
    await typeText(session, 'Since May ');
    const typedAt = Date.now();
    await session.waitFor(`return CSS.highlights.get('ih-grammar') !== __before`, { interval: 10 });
    const moved = Date.now() - typedAt;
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
