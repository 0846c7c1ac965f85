// A full writing paper in the real window against the practice centre. An IELTS Academic paper
// on a one-minute clock: both tasks are typed under exam conditions with the spell checker off,
// text copied outside the paper is refused while the writer's own text moves about, and when the
// time is up both tasks lock; the paper is then assessed, and its report shows both task bands
// and the writing band. A paper left mid-way resumes after a restart with the time really left,
// and one whose time ran out while the app was closed opens locked. Screens are photographed in
// English and in Uzbek.
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import { startCentre } from './harness/centre.mjs';
import { assertNoBlockingViolations } from './harness/axe.mjs';
import { screenshot } from './harness/screen.mjs';
import {
  LIBRARY,
  clickButton,
  inEnglish,
  libraryWhen,
  run,
  shellReady,
  sleep,
  toastShown,
} from './harness/page.mjs';

// The window's picture trails the page on a busy machine; screenshots wait for it to settle.
const SETTLE_MS = 1500;
const CTRL = '\uE009';

const TASK1_TEXT =
  'The chart compares the share of households with internet access in three countries in 2000, 2010 and 2020. ' +
  'Overall, access grew sharply everywhere, and Turkey stayed ahead throughout the period. ' +
  'In 2000 only two per cent of homes in Uzbekistan were online, against three per cent in Kazakhstan and seven per cent in Turkey. ' +
  'Ten years later the figures had risen to about a fifth, almost a third and over two fifths. ' +
  'By 2020 most households in all three countries had access, with Turkey at ninety per cent.';

const TASK2_TEXT =
  'Some people believe that belonging to a community is essential for well-being, and I largely agree with this view. ' +
  'Firstly, people who feel part of a group have someone to turn to when life becomes difficult, which reduces stress. ' +
  'For example, students who join clubs at university often find friends who help them through their first lonely months. ' +
  'Secondly, communities give people a sense of purpose, because members take care of shared spaces and of each other. ' +
  'In my neighbourhood, residents meet every week to clean the park and to visit older neighbours who live alone. ' +
  'On the other hand, a community can put pressure on people to think and behave in the same way. ' +
  'However, a healthy community leaves room for difference and still offers support. ' +
  'In conclusion, belonging is a basic human need, and a good community makes people both happier and stronger.';

/** Runs the script's body in the page and answers what it returns. */
const textOf = (session, selector) =>
  run(session, `return document.querySelector(${JSON.stringify(selector)})?.textContent ?? null`);

async function inLanguage(session, place) {
  await run(
    session,
    `document.querySelector('.language-option:nth-child(${place})')?.click(); return null`,
  );
  await sleep(SETTLE_MS);
}

/** Types text at the end of the editing surface, as the keyboard's input would. */
async function typeIntoSurface(session, text) {
  await run(
    session,
    `const surface = document.querySelector('.editor-surface');
     surface.focus();
     const range = document.createRange();
     range.selectNodeContents(surface);
     range.collapse(false);
     getSelection().removeAllRanges();
     getSelection().addRange(range);
     document.execCommand('insertText', false, ${JSON.stringify(text)});
     return null`,
  );
}

const surfaceText = (session) =>
  run(session, `return document.querySelector('.editor-surface').textContent`);

/** Opens a task of the paper from the bar. */
async function openTask(session, index) {
  await session.waitFor(`
    const tab = document.querySelectorAll('.paper-task')[${index}];
    if (tab && !tab.classList.contains('is-current')) tab.click();
    return document.querySelectorAll('.paper-task')[${index}]?.classList.contains('is-current');`);
  await session.waitFor(`return document.querySelector('.editor-surface')`);
}

/** Starts the IELTS Academic paper from the home screen's practice paths. */
async function startPaper(session, minutes) {
  await session.waitFor(`
    const start = document.querySelector('.path-card:nth-child(1) .path-paper');
    start?.click();
    return Boolean(start);`);
  await session.waitFor(`return document.querySelectorAll('.setup-paper-task').length === 2`);
  if (minutes !== 60) {
    await clickButton(session, 'Custom', '.setup-dialog');
    await run(
      session,
      `const field = document.querySelector('.setup-minutes');
       field.value = '${minutes}';
       field.dispatchEvent(new Event('input', { bubbles: true }));
       return null`,
    );
  }
}

function readFile(dataDir) {
  return JSON.parse(readFileSync(join(dataDir, LIBRARY), 'utf8'));
}

describe('an IELTS Academic paper under exam conditions', () => {
  let app;
  let centre;
  before(async () => {
    centre = await startCentre(['--queued-ms', '400', '--running-ms', '400']);
    app = await launchApp({
      env: { INKHARBOR_CENTRE_ADDRESS: centre.address },
    });
    await inEnglish(app.session);
  });
  after(async () => {
    await app?.close();
    await centre?.stop();
  });

  it('is written against one clock without a spell checker, and refuses outside text', async () => {
    const { session, dataDir } = app;
    await startPaper(session, 1);
    // The Task 2 question, copied in the setup dialog, comes from outside the paper.
    await run(
      session,
      `const field = document.querySelector('#setup-paper-question-1');
       field.focus(); field.select(); return null`,
    );
    await session.pressChord([CTRL, 'c']);
    await sleep(SETTLE_MS);
    screenshot('paper-setup-en');
    await clickButton(session, 'Start the paper', '.setup-dialog');
    await session.waitFor(`return document.querySelector('.paper-bar .paper-task.is-current')`);
    const started = Date.now();

    const surface = await run(
      session,
      `const s = document.querySelector('.editor-surface');
       return { spellcheck: s.spellcheck, attribute: s.getAttribute('spellcheck'), editable: s.contentEditable }`,
    );
    assert.deepEqual(surface, {
      spellcheck: false,
      attribute: 'false',
      editable: 'true',
    });
    assert.deepEqual(
      await run(
        session,
        `return [...document.querySelectorAll('.panel-tab-button')].map((b) => b.textContent)`,
      ),
      ['Notes'],
    );
    assert.equal(await run(session, `return !!document.querySelector('.editor-assess')`), false);

    await typeIntoSurface(session, TASK1_TEXT);
    await session.pressChord([CTRL, 'v']);
    await toastShown(session, 'Under exam conditions only text copied within this paper');
    assert.equal(await surfaceText(session), TASK1_TEXT);

    // The writer's own sentence, copied and pasted again, goes in.
    await run(
      session,
      `const surface = document.querySelector('.editor-surface');
       const text = surface.querySelector('p').firstChild;
       const range = document.createRange();
       range.setStart(text, 0);
       range.setEnd(text, ${TASK1_TEXT.indexOf('.') + 1});
       getSelection().removeAllRanges();
       getSelection().addRange(range);
       return null`,
    );
    await session.pressChord([CTRL, 'c']);
    await typeIntoSurface(session, ' ');
    await session.pressChord([CTRL, 'v']);
    await session.waitFor(
      `return document.querySelector('.editor-surface').textContent.endsWith('2000, 2010 and 2020.')`,
    );
    await sleep(SETTLE_MS);
    screenshot('paper-task1-en');

    await openTask(session, 1);
    await typeIntoSurface(session, TASK2_TEXT);
    await session.waitFor(
      `return document.querySelectorAll('.paper-task')[1].textContent.includes('${TASK2_TEXT.split(' ').length} / 250')`,
    );
    await sleep(SETTLE_MS);
    screenshot('paper-task2-en');
    await libraryWhen(dataDir, (library) =>
      library.documents.some((document) => document.content.includes('In conclusion')),
    );
    assert.ok(Date.now() - started < 55_000, 'both tasks were typed before the time was up');
  });

  it('locks both tasks at time-up and says so', async () => {
    const { session, dataDir } = app;
    await session.waitFor(`return document.querySelector('.paper-ended-state')`, {
      timeout: 70_000,
    });
    assert.equal(await textOf(session, '.paper-ended-state strong'), 'Time is up');
    assert.equal(
      await run(session, `return document.querySelector('.editor-surface').contentEditable`),
      'false',
    );
    const library = await libraryWhen(dataDir, (file) =>
      file.documents.every((document) => document.paper?.endedAt),
    );
    const [task1, task2] = library.documents;
    assert.equal(task1.paper.endedAt, task1.paper.startedAt + 60_000);
    assert.equal(task2.paper.endedAt, task1.paper.endedAt);
    await openTask(session, 0);
    assert.equal(
      await run(session, `return document.querySelector('.editor-surface').contentEditable`),
      'false',
    );
    await sleep(SETTLE_MS);
    screenshot('paper-time-up-en');
    await assertNoBlockingViolations(session, 'a locked task of the paper');
  });

  it('is assessed task by task, and its report shows both bands and the writing band', async () => {
    const { session, dataDir } = app;
    await clickButton(session, 'Assess the paper', '.paper-bar');
    await session.waitFor(`return document.querySelector('.paper-screen')`);
    const library = await libraryWhen(
      dataDir,
      (file) => file.documents.every((document) => document.assessments.length === 1),
      60_000,
    );
    const bands = library.documents.map((document) => document.assessments[0].result.overall.band);
    await session.waitFor(`return document.querySelectorAll('.paper-task-score').length === 2`);
    const shown = await run(
      session,
      `return [...document.querySelectorAll('.paper-task-score')].map((badge) => badge.textContent)`,
    );
    assert.deepEqual(
      shown,
      bands.map((band) => band.toFixed(1)),
    );
    const expected = Math.floor(((bands[0] + 2 * bands[1]) / 3) * 2 + 0.5 + 1e-9) / 2;
    await session.waitFor(
      `return document.querySelector('.paper-band .dial-figure')?.textContent === '${expected.toFixed(1)}'`,
      { timeout: 5000 },
    );
    await sleep(SETTLE_MS);
    screenshot('paper-report-en');
    await assertNoBlockingViolations(session, "the paper's report");

    await clickButton(session, 'Open the report', '.paper-task-row:nth-child(2)');
    await session.waitFor(
      `return document.querySelector('.report-screen:not(.paper-screen) .report-hero')`,
    );
  });

  it('shows the paper as one row at home and on the drafts screen, in Uzbek as in English', async () => {
    const { session } = app;
    await run(session, `document.querySelector('.report-top-bar .icon-btn')?.click(); return null`);
    await session.waitFor(`return document.querySelector('.editor-home')`);
    await run(session, `document.querySelector('.editor-home').click(); return null`);
    // The recent drafts are the last list of the home screen, after the ready structures.
    const recent = '.home-list-card:last-child .home-list';
    await session.waitFor(`return document.querySelector('${recent}')`);
    assert.equal(await run(session, `return document.querySelectorAll('${recent} li').length`), 1);
    assert.match(
      await textOf(session, `${recent} .home-row-meta`),
      /Task 1 · \d\.\d, Task 2 · \d\.\d · 1 min of 1 min/,
    );
    await run(session, `document.querySelector('.home-bottom').scrollIntoView(); return null`);
    await sleep(SETTLE_MS);
    screenshot('paper-home-en');
    await run(session, `document.querySelector('.nav-item:nth-child(2)').click(); return null`);
    await session.waitFor(`return document.querySelector('.paper-row')`);
    assert.equal(await run(session, `return document.querySelectorAll('.draft-row').length`), 1);
    await sleep(SETTLE_MS);
    screenshot('paper-drafts-en');
    await inLanguage(session, 1);
    screenshot('paper-drafts-uz');
    const band = await textOf(session, '.paper-row .result-badge');
    await run(session, `document.querySelector('.paper-row .result-badge')?.click(); return null`);
    // The dial counts up to the band before it is photographed.
    await session.waitFor(
      `return document.querySelector('.paper-band .dial-figure')?.textContent === ${JSON.stringify(band)}`,
    );
    await sleep(SETTLE_MS);
    screenshot('paper-report-uz');
    await run(session, `document.querySelector('.paper-task-open')?.click(); return null`);
    await session.waitFor(`return document.querySelector('.paper-ended-state')`);
    await sleep(SETTLE_MS);
    screenshot('paper-time-up-uz');
  });
});

describe('a paper left mid-way', () => {
  const dataDir = scratchDir();
  after(() => rmSync(dataDir, { recursive: true, force: true }));

  /** Moves the paper's start back, as if the app had stayed closed that long. */
  function closedFor(minutes) {
    const library = readFile(dataDir);
    for (const document of library.documents) document.paper.startedAt -= minutes * 60_000;
    writeFileSync(join(dataDir, LIBRARY), JSON.stringify(library));
    return library.documents[0].paper.startedAt;
  }

  /** Opens the first task from the home screen and reads the clock. */
  async function reopen() {
    const app = await launchApp({ dataDir });
    await shellReady(app.session);
    await inEnglish(app.session);
    await clickButton(app.session, 'Continue', '.continue-card');
    await app.session.waitFor(`return document.querySelector('.paper-bar')`);
    return app;
  }

  it('resumes after a restart with the time really left', async () => {
    const first = await launchApp({ dataDir });
    await inEnglish(first.session);
    await inLanguage(first.session, 1);
    await startPaper(first.session, 60);
    await sleep(SETTLE_MS);
    screenshot('paper-setup-uz');
    await clickButton(first.session, 'Yozma qismni boshlash', '.setup-dialog');
    await first.session.waitFor(`return document.querySelector('.paper-bar')`);
    await typeIntoSurface(first.session, 'A first sentence before the break.');
    await sleep(SETTLE_MS);
    screenshot('paper-task1-uz');
    await libraryWhen(dataDir, (file) =>
      file.documents.some((document) => document.content.includes('before the break')),
    );
    await first.close();

    const startedAt = closedFor(10);
    const second = await reopen();
    const [minutes, seconds] = (await textOf(second.session, '.timer-pill-text')).split(':');
    const left = Number(minutes) * 60 + Number(seconds);
    const expected = 3600 - (Date.now() - startedAt) / 1000;
    assert.ok(Math.abs(left - expected) <= 3, `shows ${left} s left, expected about ${expected}`);
    assert.ok(left < 50 * 60, 'the ten minutes closed are gone from the clock');
    assert.equal(
      await run(second.session, `return document.querySelector('.editor-surface').contentEditable`),
      'true',
    );
    await second.close();
  });

  it('opens locked when its time ran out while the app was closed', async () => {
    const startedAt = closedFor(60);
    const app = await reopen();
    await app.session.waitFor(`return document.querySelector('.paper-ended-state')`);
    assert.equal(await textOf(app.session, '.paper-ended-state strong'), 'Time is up');
    assert.equal(
      await run(app.session, `return document.querySelector('.editor-surface').contentEditable`),
      'false',
    );
    const library = await libraryWhen(dataDir, (file) =>
      file.documents.every((document) => document.paper.endedAt),
    );
    assert.ok(
      library.documents.every((document) => document.paper.endedAt === startedAt + 3_600_000),
    );
    await app.close();
  });
});
