// Documents in the real window: a session started through the setup dialog reaches the library
// file on disk, the example essay shows on home and in drafts, a deleted draft comes back in
// its place, and an unreadable library is kept aside, and named, before anything is saved over it.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import { screenshot } from './harness/screen.mjs';
import {
  LIBRARY,
  clickButton,
  inEnglish,
  libraryWhen,
  readLibrary,
  run,
  shellReady,
  sleep,
} from './harness/page.mjs';

// The window's picture trails the page on a busy machine; screenshots wait for it to settle.
const SETTLE_MS = 1500;

const click = (session, selector) =>
  run(session, `document.querySelector(${JSON.stringify(selector)}).click(); return null`);

// Clicks the button inside `scope` whose text contains `text`.
const textsOf = (session, selector) =>
  run(
    session,
    `return [...document.querySelectorAll(${JSON.stringify(selector)})].map((e) => e.textContent)`,
  );

function dayKey(daysBefore) {
  const date = new Date();
  date.setDate(date.getDate() - daysBefore);
  const two = (n) => String(n).padStart(2, '0');
  return `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}`;
}

function assessment(id, createdAt, overall) {
  return {
    id,
    clientRef: `ref-${id}`,
    createdAt,
    mode: 'full',
    exam: 'ielts_academic',
    task: 'task2',
    feedbackLanguage: 'en',
    text: 'text',
    wordCount: 260,
    result: {
      mode: 'full',
      overall,
      criteria: [],
      issues: [],
      rewrites: [],
      next_steps: [],
      created_at: createdAt,
    },
  };
}

function draft(id, title, updatedAt, fields = {}) {
  return {
    id,
    title,
    exam: 'ielts_academic',
    task: 'task2',
    prompt: `The question of ${title}`,
    content: `<p>${title} is written here with a few words.</p>`,
    notes: '',
    target: 250,
    timerMinutes: 40,
    timeSpent: 0,
    words: 8,
    createdAt: updatedAt,
    updatedAt,
    assessments: [],
    pending: null,
    ...fields,
  };
}

// Three drafts, the newest first, with two IELTS results and one CEFR result between them.
function storedLibrary() {
  const hour = 3_600_000;
  const now = Date.now();
  const band = (value) => ({ score: value, scale: 'ielts_band', band: value });
  return {
    format: 'writer.library',
    version: 2,
    savedAt: new Date(now).toISOString(),
    documents: [
      draft('first', 'Working from home', now - hour, {
        words: 262,
        assessments: [
          assessment('a2', new Date(now - 2 * hour).toISOString(), band(6.5)),
          assessment('a1', new Date(now - 30 * hour).toISOString(), band(6)),
        ],
      }),
      draft('second', 'Second draft', now - 2 * hour, {
        exam: 'cefr',
        task: 'essay',
        assessments: [
          assessment('c1', new Date(now - 50 * hour).toISOString(), {
            score: 64,
            level: 'B2',
          }),
        ],
      }),
      draft('third', 'Tourists in Samarkand', now - 3 * hour, {
        task: 'task1',
        prompt: '',
      }),
    ],
    activity: { [dayKey(0)]: 262, [dayKey(1)]: 140, [dayKey(3)]: 30 },
  };
}

describe('a new session from the setup dialog', () => {
  let app;
  before(async () => {
    app = await launchApp();
    await inEnglish(app.session);
  });
  after(async () => app?.close());

  it('is in the library file about half a second after Start writing', async () => {
    const { session, dataDir } = app;
    await click(session, '.sidebar-new');
    await session.waitFor(`return document.querySelector('.setup-dialog .setup-exams')`);
    await clickButton(session, 'CEFR · Multilevel', '.setup-dialog');
    await clickButton(session, 'Task 1.1 · Informal letter', '.setup-dialog');
    await session.waitFor(`return document.activeElement?.id === 'setup-title'`);
    await session.sendKeys(await session.find('#setup-title'), 'Party apology');
    await clickButton(session, 'Another one', '.setup-dialog');
    await sleep(SETTLE_MS);
    screenshot('documents-setup');
    await clickButton(session, 'Start writing', '.setup-dialog');

    const library = await libraryWhen(dataDir, (text) => text.documents?.length === 1);
    const written = statSync(join(dataDir, LIBRARY)).mtimeMs;
    const [saved] = library.documents;
    // Both times are the page's own clock: when the document was made and when its save began.
    const pause = Date.parse(library.savedAt) - saved.createdAt;
    const onDisk = written - saved.createdAt;
    assert.ok(pause >= 490, `the save began ${pause} ms after the document was made`);
    assert.ok(
      pause < 2000 && onDisk < 2500,
      `saved ${pause} ms, on disk ${onDisk} ms after it was made`,
    );

    assert.equal(library.format, 'writer.library');
    assert.equal(library.version, 2);
    assert.match(saved.id, /^draft-[0-9a-z]+-[0-9a-z]{5}$/);
    assert.deepEqual(
      { ...saved, id: undefined, createdAt: undefined, updatedAt: undefined },
      {
        id: undefined,
        title: 'Party apology',
        exam: 'cefr',
        task: 'informal_letter',
        prompt:
          'Your friend wants to start learning English and asks for your advice. Write a short letter (about 50 words) with two useful tips.',
        content:
          '<p data-label="Greeting" data-hint="Hi Malika,"><br></p>' +
          '<p data-label="Message" data-hint="Answer the situation: react, explain, suggest — in a friendly tone."><br></p>' +
          '<p data-label="Closing" data-hint="Take care, / your name"><br></p>',
        notes: '',
        target: 50,
        timerMinutes: 10,
        timeSpent: 0,
        words: 0,
        createdAt: undefined,
        updatedAt: undefined,
        templateId: 'cefr-informal',
        assessments: [],
        pending: null,
      },
    );
    assert.equal(saved.createdAt, saved.updatedAt);
    assert.deepEqual(
      await run(
        session,
        'return [document.querySelector(".setup-dialog"), document.querySelector(".editor-surface")].map(Boolean)',
      ),
      [false, true],
    );
  });
});

describe('the example essay', () => {
  let app;
  before(async () => {
    app = await launchApp();
    await inEnglish(app.session);
  });
  after(async () => app?.close());

  it('shows on home and in drafts with the task’s target and time', async () => {
    const { session, dataDir } = app;
    await session.waitFor(`return document.querySelector('.welcome-card')`);
    screenshot('documents-home-empty');
    await clickButton(session, 'Open an example essay', '.welcome-card');
    await session.waitFor(
      `return [...document.querySelectorAll('.toast')].some((t) => t.textContent.includes('Example essay added'))`,
    );
    // The essay opens in the editor; its home button leads back.
    await session.waitFor(`return document.querySelector('.editor-home')`);
    await click(session, '.editor-home');
    await session.waitFor(`return document.querySelector('.continue-card')`);
    assert.equal(
      await run(session, `return document.querySelector('.continue-title').textContent`),
      'The architecture of belonging',
    );
    assert.ok(
      (await textsOf(session, '.continue-actions button')).includes('Assess'),
      'the essay has words, so it can be assessed',
    );
    assert.deepEqual(await textsOf(session, '.home-list-card:last-child .home-row-title'), [
      'The architecture of belonging',
    ]);
    await sleep(SETTLE_MS);
    screenshot('documents-home-example');

    await click(session, '.nav-item:nth-child(2)');
    await session.waitFor(`return document.querySelector('.drafts-list')`);
    assert.deepEqual(await textsOf(session, '.draft-title'), ['The architecture of belonging']);
    const library = await libraryWhen(dataDir, (text) => text.documents?.length === 1);
    assert.deepEqual(
      {
        title: library.documents[0].title,
        target: library.documents[0].target,
        minutes: library.documents[0].timerMinutes,
      },
      { title: 'The architecture of belonging', target: 250, minutes: 40 },
    );
    await sleep(SETTLE_MS);
    screenshot('documents-drafts-example');
  });
});

describe('a stored library', () => {
  let app;
  let dataDir;
  before(async () => {
    dataDir = scratchDir();
    writeFileSync(join(dataDir, LIBRARY), JSON.stringify(storedLibrary()));
    app = await launchApp({ dataDir });
    await inEnglish(app.session);
  });
  after(async () => app?.close());

  it('shows the draft to continue, the week and the band trend on home', async () => {
    const { session } = app;
    await session.waitFor(`return document.querySelector('.continue-card')`);
    assert.equal(
      await run(session, `return document.querySelector('.continue-title').textContent`),
      'Working from home',
    );
    assert.deepEqual(await textsOf(session, '.progress-figure-value'), ['432', '3', '6.5+0.5']);
    assert.equal(
      await run(session, `return document.querySelectorAll('.band-line-dot').length`),
      2,
    );
    await sleep(SETTLE_MS);
    screenshot('documents-home');
    await run(session, `document.querySelector('.main-scroll').scrollTop = 1e6; return null`);
    await sleep(SETTLE_MS);
    screenshot('documents-home-lists');
  });

  it('puts a deleted draft back in its place with Undo', async () => {
    const { session } = app;
    await click(session, '.nav-item:nth-child(2)');
    await session.waitFor(`return document.querySelectorAll('.draft-row').length === 3`);
    await sleep(SETTLE_MS);
    screenshot('documents-drafts');
    const order = ['Working from home', 'Second draft', 'Tourists in Samarkand'];
    assert.deepEqual(await textsOf(session, '.draft-title'), order);

    await click(session, '.draft-row[data-doc-id="second"] .menu-anchor > button');
    await clickButton(session, 'Delete', '.draft-row[data-doc-id="second"] .menu');
    await session.waitFor(`return document.querySelectorAll('.draft-row').length === 2`);
    await libraryWhen(dataDir, (text) => text.documents.length === 2);
    assert.deepEqual(await textsOf(session, '.toast-message'), ['“Second draft” deleted']);

    await clickButton(session, 'Undo', '.toast-stack');
    await session.waitFor(`return document.querySelectorAll('.draft-row').length === 3`);
    assert.deepEqual(await textsOf(session, '.draft-title'), order);
    assert.deepEqual(await textsOf(session, '.toast'), []);
    const library = await libraryWhen(dataDir, (text) => text.documents.length === 3);
    assert.deepEqual(
      library.documents.map((document) => document.id),
      ['first', 'second', 'third'],
    );
  });
});

const keptNames = (dataDir) =>
  readdirSync(dataDir).filter((name) => /^writer-library\.unreadable-.+\.json$/.test(name));

for (const [kind, unreadable] of [
  ['that is not JSON', '{"format": "writer.library", "documents": [ this is not json'],
  ['that holds a JSON scalar', '"my essays"'],
]) {
  describe(`a library file ${kind}`, () => {
    let app;
    let dataDir;
    before(async () => {
      dataDir = scratchDir();
      writeFileSync(join(dataDir, LIBRARY), unreadable);
      app = await launchApp({ dataDir });
      await shellReady(app.session);
    });
    after(async () => app?.close());

    it('is kept aside at start, named in the message, and left alone by the first save', async () => {
      const { session } = app;
      const uzbekToasts = readFileSync(
        new URL('../../page/locales/uz/toasts.ts', import.meta.url),
        'utf8',
      );
      const template = uzbekToasts.match(/libraryKeptAside:\s*'([^']+)'/)[1];
      await session.waitFor(`return document.querySelector('.toast.error .toast-action')`);
      const kept = keptNames(dataDir);
      assert.equal(kept.length, 1, `kept aside: ${readdirSync(dataDir).join(', ')}`);
      assert.equal(readFileSync(join(dataDir, kept[0]), 'utf8'), unreadable);
      assert.deepEqual(await textsOf(session, '.toast.error .toast-message'), [
        template.replace('{file}', kept[0]),
      ]);
      await sleep(SETTLE_MS);
      screenshot(`documents-unreadable-${kind.split(' ').pop().toLowerCase()}`);

      await click(session, '.welcome-actions .btn.secondary');
      const library = await libraryWhen(dataDir, (text) => text.documents?.length === 1);
      assert.equal(library.documents[0].title, 'The architecture of belonging');
      assert.deepEqual(keptNames(dataDir), kept);
      assert.equal(readFileSync(join(dataDir, kept[0]), 'utf8'), unreadable);
    });
  });
}
