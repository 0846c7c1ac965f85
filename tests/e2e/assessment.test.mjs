// Assessment in the real window against the practice centre: without a centre the dialog says
// where to set one and goes there; with one, a draft is sent, the progress view follows it, and
// the result is stored on the document and opened in the report. A centre that turns the first
// submissions away makes the dialog wait for the connection; a request still queued when the app
// closes is resumed at the next start and announced when ready.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import { screenshot, viewScreenshot } from './harness/screen.mjs';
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
import { startCentre } from './harness/centre.mjs';

const SETTLE_MS = 1500;

// Clicks the button inside `scope` whose text contains `text`, once there is one.
const textOf = (session, selector) =>
  run(session, `return document.querySelector(${JSON.stringify(selector)})?.textContent ?? null`);

const HOME = 1;
const SETTINGS = 5;

/** Moves to a screen with the sidebar, by the item's place in it, leaving the editor first. */
async function goTo(session, item) {
  await session.waitFor(`
    const item = document.querySelector('.nav-item:nth-child(${item})');
    if (item) item.click();
    else document.querySelector('.editor-home')?.click();
    return Boolean(item);`);
}

/** Adds the example essay, which opens in the editor. */
async function exampleEssay(session) {
  await clickButton(session, 'Open an example essay', '.welcome-card');
  await session.waitFor(`return document.querySelector('.editor-assess')`);
}

/** Opens the assessment dialog with the editor's Assess button. */
async function assessFromEditor(session) {
  await session.waitFor(`
    const button = document.querySelector('.editor-assess');
    if (button) button.click();
    return Boolean(button);`);
  await session.waitFor(`return document.querySelector('.assess-dialog .assess-start')`);
}

/** Opens the assessment dialog from home's continue card, which opens the editor beneath it. */
async function assessFromHome(session) {
  await goTo(session, HOME);
  await clickButton(session, 'Assess', '.continue-card');
  await session.waitFor(`return document.querySelector('.assess-dialog .assess-start')`);
}

async function setCentreAddress(session, address) {
  await session.waitFor(`return document.getElementById('settings-centre')`);
  await session.sendKeys(await session.find('#settings-centre'), address);
  await session.waitFor(
    `return document.querySelector('.centre-meaning')?.textContent.includes('http://${address}/api/v1/')`,
  );
}

describe('assessing a draft', () => {
  let app;
  let centre;
  before(async () => {
    centre = await startCentre(['--queued-ms', '5000', '--running-ms', '4000']);
    app = await launchApp();
    await inEnglish(app.session);
    await exampleEssay(app.session);
  });
  after(async () => {
    await app?.close();
    await centre?.stop();
  });

  it('without a centre fails with where to set one, and goes there', async () => {
    const { session } = app;
    await assessFromHome(session);
    await sleep(SETTLE_MS);
    screenshot('assess-selection');
    await clickButton(session, 'Assess', '.assess-foot');
    await session.waitFor(`return document.querySelector('.assess-failure')`);
    assert.equal(
      await textOf(session, '.assess-failure p'),
      'The assessment did not finish. No centre is set up yet. Add your centre’s address in Settings, under AI feedback.',
    );
    assert.equal(await textOf(session, '.assess-start'), 'Try again');
    await sleep(SETTLE_MS);
    screenshot('assess-no-centre');
    await clickButton(session, 'Set the centre address', '.assess-failure');
    await session.waitFor(
      `return !document.querySelector('.assess-dialog') && document.getElementById('settings-centre')`,
    );
    await setCentreAddress(session, centre.address);
  });

  it('sends the draft, follows it in the progress view and stores the result', async () => {
    const { session, dataDir } = app;
    const before = await libraryWhen(dataDir, (library) => library.documents?.length === 1);
    const { updatedAt } = before.documents[0];
    await assessFromHome(session);
    assert.equal(await run(session, `return !!document.querySelector('.assess-failure')`), false);
    await clickButton(session, 'Assess', '.assess-foot');
    await session.waitFor(`return document.querySelector('.assess-progress')`);
    const lines = new Set();
    const deadline = Date.now() + 30000;
    let shot = false;
    while (Date.now() < deadline) {
      const line = await textOf(session, '.assess-status');
      if (line === null) break;
      lines.add(line);
      if (!shot && /Following|Weighing|Checking how/.test(line)) {
        shot = true;
        screenshot('assess-progress');
      }
      await sleep(100);
    }
    assert.ok(
      [...lines].some((line) => /queue/.test(line)),
      `the queue was shown: ${[...lines]}`,
    );
    assert.ok(
      lines.has('Reading the question and your answer') || lines.size > 1,
      [...lines].join(' | '),
    );
    // The dialog opens the report itself when the job finishes in front of the writer.
    await session.waitFor(
      `return document.querySelector('.report-screen') && !document.querySelector('.assess-dialog, .assess-progress')`,
      { timeout: 15000 },
    );
    const library = await libraryWhen(
      dataDir,
      (stored) => stored.documents[0].assessments.length === 1,
    );
    const [document] = library.documents;
    assert.equal(document.pending, null);
    assert.equal(document.updatedAt, updatedAt, 'assessing is not an edit');
    const [stored] = document.assessments;
    assert.equal(stored.mode, 'full');
    assert.equal(stored.exam, 'ielts_academic');
    assert.equal(stored.task, 'task2');
    assert.ok(stored.id && stored.clientRef && stored.text.length > 100);
    assert.equal(typeof stored.result.overall.score, 'number');
    await sleep(SETTLE_MS);
    await viewScreenshot(session, 'assess-report');
  });

  it('checks a slip typed into the draft quickly, marks it in the report and applies its correction', async () => {
    const { session, dataDir } = app;
    // The report's back button returns to the draft in the editor.
    await session.click(await session.find('.report-top-bar .icon-btn'));
    await session.waitFor(`return document.querySelector('.editor-surface p')`);
    await run(
      session,
      `const surface = document.querySelector('.editor-surface'); surface.focus();
       const range = document.createRange(); range.selectNodeContents(surface.lastElementChild);
       range.collapse(false); getSelection().removeAllRanges(); getSelection().addRange(range);
       return null`,
    );
    // The example essay has slips of its own; this one is the writer's and occurs once.
    await session.sendKeys(await session.find('.editor-surface'), ' Travel is more cheaper today.');
    await libraryWhen(dataDir, (library) => library.documents[0].content.includes('more cheaper'));
    await clickButton(session, 'Assess', '.editor-header');
    await session.waitFor(`return document.querySelector('.assess-dialog .assess-start')`);
    await clickButton(session, 'Quick check', '.assess-modes');
    await clickButton(session, 'Assess', '.assess-foot');
    await session.waitFor(
      `return document.querySelector('.report-screen') && !document.querySelector('.assess-dialog')`,
      { timeout: 30000 },
    );
    const assessed = await libraryWhen(
      dataDir,
      (library) => library.documents[0].assessments.length === 2,
    );
    assert.deepEqual(assessed.documents[0].assessments.map((stored) => stored.mode).sort(), [
      'full',
      'quick',
    ]);
    const mark = await session.waitFor(`
      const mark = [...document.querySelectorAll('.essay-text .mark')].find((m) => m.textContent === 'more cheaper');
      return mark ? mark.dataset.issue : null;`);
    await session.click(await session.find(`.essay-text .mark[data-issue="${mark}"]`));
    await session.waitFor(`return document.querySelector('.issue-detail .issue-apply')`);
    await viewScreenshot(session, 'assess-quick-report');
    await session.click(await session.find('.issue-detail .issue-apply'));
    const applied = await libraryWhen(
      dataDir,
      (library) => !library.documents[0].content.includes('more cheaper'),
    );
    assert.match(applied.documents[0].content, /Travel is cheaper today\./);
  });
});

describe('a centre that turns the first submissions away', () => {
  let app;
  let centre;
  before(async () => {
    centre = await startCentre(['--reject-first', '3', '--queued-ms', '8000']);
    app = await launchApp();
    await inEnglish(app.session);
    await exampleEssay(app.session);
  });
  after(async () => {
    await app?.close();
    await centre?.stop();
  });

  it('shows "Waiting for the connection…", then the queue', async () => {
    const { session } = app;
    await goTo(session, SETTINGS);
    await setCentreAddress(session, centre.address);
    await assessFromHome(session);
    await clickButton(session, 'Assess', '.assess-foot');
    await session.waitFor(
      `return document.querySelector('.assess-status')?.textContent === 'Waiting for the connection…'`,
    );
    await sleep(SETTLE_MS);
    screenshot('assess-waiting');
    // Three refusals cost 2 + 4 + 6 seconds of waiting before the fourth submission is taken.
    await session.waitFor(
      `return /queue/.test(document.querySelector('.assess-status')?.textContent ?? '')`,
      { timeout: 40000 },
    );
  });
});

describe('a request queued when the app closes', () => {
  let centre;
  let dataDir;
  const apps = [];
  before(async () => {
    centre = await startCentre(['--queued-ms', '12000', '--running-ms', '1000']);
    dataDir = scratchDir();
  });
  after(async () => {
    for (const app of apps) await app.close();
    await centre?.stop();
  });

  it('is resumed in the background at the next start and announced when ready', async () => {
    const first = await launchApp({ dataDir });
    apps.push(first);
    await inEnglish(first.session);
    await exampleEssay(first.session);
    await goTo(first.session, SETTINGS);
    await setCentreAddress(first.session, centre.address);
    await assessFromHome(first.session);
    await clickButton(first.session, 'Assess', '.assess-foot');
    await first.session.waitFor(
      `return /queue/.test(document.querySelector('.assess-status')?.textContent ?? '')`,
    );
    // The accepted request, with the centre's id, reaches the library file before the app closes.
    await libraryWhen(dataDir, (library) => Boolean(library.documents?.[0]?.pending?.id));
    await first.close();
    apps.pop();

    const second = await launchApp({ dataDir });
    apps.push(second);
    await shellReady(second.session);
    await second.session.waitFor(
      `return [...document.querySelectorAll('.toast')].some((t) => /Your assessment is ready|Baholash tayyor|Оценка готова/.test(t.textContent))`,
      { timeout: 30000 },
    );
    await viewScreenshot(second.session, 'assess-ready-toast');
    const library = await libraryWhen(
      dataDir,
      (stored) => stored.documents[0].assessments.length === 1,
    );
    assert.equal(library.documents[0].pending, null);
    // The toast's action opens the report.
    await second.session.waitFor(`
      const button = document.querySelector('.toast button');
      if (button) button.click();
      return Boolean(button);`);
    await second.session.waitFor(`return document.querySelector('.report-screen')`);
  });
});

describe('an assessment the centre cannot finish', () => {
  let app;
  let centre;
  before(async () => {
    centre = await startCentre([
      '--fail-without-code',
      '--queued-ms',
      '500',
      '--running-ms',
      '500',
    ]);
    app = await launchApp();
    await inEnglish(app.session);
    // The dark theme, so both themes of the dialog are seen.
    await run(app.session, `document.querySelector('.theme-toggle').click(); return null`);
    await app.session.waitFor(`return document.documentElement.dataset.theme === 'dark'`);
    await exampleEssay(app.session);
  });
  after(async () => {
    await app?.close();
    await centre?.stop();
  });

  it('shows its message and offers to try again, keeping the draft', async () => {
    const { session, dataDir } = app;
    await goTo(session, SETTINGS);
    await setCentreAddress(session, centre.address);
    await assessFromHome(session);
    await clickButton(session, 'Quick check', '.assess-modes');
    await clickButton(session, 'Assess', '.assess-foot');
    await session.waitFor(`return document.querySelector('.assess-progress')`);
    await session.waitFor(`return document.querySelector('.assess-failure')`, {
      timeout: 15000,
    });
    assert.equal(
      await textOf(session, '.assess-failure p'),
      'The assessment did not finish. The assessment didn’t finish. Your draft is safe — try again in a minute.',
    );
    assert.equal(await textOf(session, '.assess-start'), 'Try again');
    assert.equal(
      await textOf(session, '.assess-mode[aria-pressed="true"] .assess-mode-name'),
      'Quick check',
    );
    await sleep(2 * SETTLE_MS);
    screenshot('assess-failed-dark');
    const library = await libraryWhen(dataDir, (stored) => stored.documents?.[0]?.pending === null);
    assert.equal(library.documents[0].assessments.length, 0);
    assert.ok(library.documents[0].words > 200, 'the draft keeps its text');
  });
});

// Types at the end of the draft, as a writer would, which also starts the writing timer.
async function typeAtTheEnd(session, text) {
  await run(
    session,
    `const surface = document.querySelector('.editor-surface');
     surface.focus();
     const range = document.createRange();
     range.selectNodeContents(surface.lastElementChild);
     range.collapse(false);
     getSelection().removeAllRanges();
     getSelection().addRange(range);
     return null;`,
  );
  const actions = [];
  for (const character of text)
    actions.push({ type: 'keyDown', value: character }, { type: 'keyUp', value: character });
  await session.call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
}

describe('a timed submission in the practice centre’s log', () => {
  let app;
  let centre;
  before(async () => {
    centre = await startCentre(['--queued-ms', '500', '--running-ms', '500']);
    app = await launchApp({ env: { INKHARBOR_CENTRE_ADDRESS: centre.address } });
    await inEnglish(app.session);
    await exampleEssay(app.session);
  });
  after(async () => {
    await app?.close();
    await centre?.stop();
  });

  it('names its members in the documented order', async () => {
    const { session } = app;
    await typeAtTheEnd(session, ' Indeed.');
    await session.waitFor(
      `return document.querySelector('.timer-pill').classList.contains('is-running')`,
    );
    await sleep(1500);
    await assessFromEditor(session);
    await clickButton(session, 'Assess', '.assess-foot');
    const deadline = Date.now() + 15000;
    while (centre.submissions().length === 0 && Date.now() < deadline) await sleep(100);
    assert.deepEqual(
      centre.submissions().map((line) => line.replace(/^submission [^:]+: /, '')),
      [
        'client_ref, mode, exam, task, prompt, text, word_count, minutes_used, ' +
          'time_limit_minutes, feedback_language',
      ],
    );
  });
});
