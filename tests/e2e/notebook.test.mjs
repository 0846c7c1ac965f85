// Learning across drafts in the real window against the practice centre: three drafts with the
// same slip are assessed and My mistakes shows it as one pattern over three drafts, whose
// examples open the right draft with the slip selected; three more drafts without it turn the
// pattern "fixed". The exam plan set in Settings shows on home with the days left, the latest
// band beside the target and this week's tasks. Screens are photographed in English and Uzbek.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { assertNoBlockingViolations } from './harness/axe.mjs';
import { startCentre } from './harness/centre.mjs';
import { fileWhen, focusDialog, keys, pdfText, scratchWorld } from './harness/native-dialogs.mjs';
import { viewScreenshot } from './harness/screen.mjs';
import { LIBRARY, clickButton, inEnglish, libraryWhen, run, sleep } from './harness/page.mjs';

const SETTLE_MS = 1500;
const DRAFTS = 2;
const MISTAKES = 3;
const SETTINGS = 5;

// Sentences without slips of their own kind, so the one repeated slip stands out. Each draft
// takes them in its own order and runs past Task 2's 250 words.
const SENTENCES = [
  'Cities have grown quickly over the last fifty years.',
  'Public transport carries millions of workers every morning.',
  'Governments spend large sums on roads, bridges and railways.',
  'Clean air and quiet streets make a town a pleasant place to live.',
  'Parks give children a safe space to play after school.',
  'Libraries and museums keep the history of a region alive.',
  'Small shops often struggle when large supermarkets open nearby.',
  'Good housing should be affordable for young families.',
  'Many residents would welcome more trees along the main roads.',
  'Local councils must listen to the needs of older neighbours.',
  'Cycling lanes reduce traffic and improve public health.',
  'Schools in the centre are often crowded and noisy.',
];
const SLIP = 'Nowadays people is moving to the capital for better jobs.';
const CLEAN = 'Nowadays many families are moving to the capital for better jobs.';

function paragraphsOf(index, slip) {
  const turn = (offset) =>
    SENTENCES.map((_, at) => SENTENCES[(at + offset + index) % SENTENCES.length]);
  const first = turn(0).join(' ');
  const second = turn(4).join(' ');
  const third = turn(8).join(' ');
  // The slip sits in a different paragraph of each draft, so opening an example proves the place.
  const withSlip = [first, second, third];
  const where = index % 3;
  withSlip[where] = `${withSlip[where]} ${slip ? SLIP : CLEAN}`;
  return withSlip;
}

function draft(index, slip) {
  const now = Date.now();
  const paragraphs = paragraphsOf(index, slip);
  const words = paragraphs.join(' ').split(/\s+/).length;
  assert.ok(words >= 250, `draft ${index} has ${words} words`);
  return {
    id: `draft-${index}`,
    title: `City life ${index}`,
    exam: 'ielts_academic',
    task: 'task2',
    prompt: 'More people are moving to cities. Is this a positive or negative development?',
    content: paragraphs.map((text) => `<p>${text}</p>`).join(''),
    notes: '',
    target: 250,
    timerMinutes: 40,
    timeSpent: 0,
    words,
    createdAt: now - 60_000,
    updatedAt: now - 60_000 + index,
    assessments: [],
    pending: null,
  };
}

function seededLibrary() {
  const documents = [1, 2, 3].map((index) => draft(index, true));
  documents.push(...[4, 5, 6].map((index) => draft(index, false)));
  return {
    format: 'writer.library',
    version: 2,
    savedAt: new Date().toISOString(),
    documents,
    activity: {},
  };
}

const navTo = (session, item) =>
  session.waitFor(`
    const item = document.querySelector('.nav-item:nth-child(${item})');
    if (item) item.click();
    else document.querySelector('.editor-home, .report-top-bar .icon-btn')?.click();
    return Boolean(item);`);

/** Opens a draft from the drafts list, assesses it in full and waits for the stored result. */
async function assess(app, docId) {
  const { session, dataDir } = app;
  await navTo(session, DRAFTS);
  await session.waitFor(`
    const open = document.querySelector('.draft-row[data-doc-id="${docId}"] .draft-open');
    if (open) open.click();
    return Boolean(open);`);
  await session.waitFor(`
    const button = document.querySelector('.editor-assess');
    if (button) button.click();
    return Boolean(button);`);
  await session.waitFor(`return document.querySelector('.assess-dialog .assess-start')`);
  await clickButton(session, 'Assess', '.assess-foot');
  await libraryWhen(
    dataDir,
    (library) => library.documents.find((doc) => doc.id === docId)?.assessments.length === 1,
    30000,
  );
  await session.waitFor(`return !document.querySelector('.assess-dialog')`, {
    timeout: 15000,
  });
}

const slipPattern = `[...document.querySelectorAll('.pattern-card')].find((card) =>
  card.querySelector('.pattern-quote')?.textContent === 'people is')`;

async function openNotebook(session) {
  await navTo(session, MISTAKES);
  await session.waitFor(`return document.querySelector('.notebook-screen .pattern-card')`);
}

describe('learning across drafts', () => {
  let app;
  let centre;
  const world = scratchWorld('ihw-notebook-');
  before(async () => {
    centre = await startCentre();
    writeFileSync(join(world.dataDir, LIBRARY), JSON.stringify(seededLibrary()));
    app = await launchApp({ dataDir: world.dataDir, env: { HOME: world.home } });
    await inEnglish(app.session);
    await navTo(app.session, SETTINGS);
    await app.session.waitFor(`return document.getElementById('settings-centre')`);
    await app.session.sendKeys(await app.session.find('#settings-centre'), centre.address);
    await app.session.waitFor(
      `return document.querySelector('.centre-meaning')?.textContent.includes('/api/v1/')`,
    );
  });
  after(async () => {
    await app?.close();
    await centre?.stop();
  });

  it('says how to fill the notebook before anything is assessed', async () => {
    const { session } = app;
    await navTo(session, MISTAKES);
    await session.waitFor(`return document.querySelector('.notebook-screen .drafts-empty')`);
    const text = await run(session, `return document.querySelector('.drafts-empty').textContent`);
    assert.match(text, /Assess a draft/);
  });

  it('groups a slip repeated in three assessed drafts into one pattern', async () => {
    const { session } = app;
    for (const index of [1, 2, 3]) await assess(app, `draft-${index}`);
    await openNotebook(session);
    const card = await session.waitFor(`
      const card = ${slipPattern};
      return card && {
        type: card.querySelector('.issue-tag').textContent,
        suggestion: card.querySelector('.pattern-suggestion')?.textContent,
        counts: card.querySelector('.pattern-count').textContent,
        fixed: Boolean(card.querySelector('.pattern-status.fixed')),
      };`);
    assert.deepEqual(card, {
      type: 'Grammar',
      suggestion: 'people are',
      counts: '3 times · in 3 drafts',
      fixed: false,
    });
    await sleep(SETTLE_MS);
    await viewScreenshot(session, 'notebook-en');
  });

  it('shows the examples in their sentences and opens the right draft at the slip', async () => {
    const { session } = app;
    await run(session, `${slipPattern}.querySelector('[aria-expanded]').click(); return null`);
    const examples = await session.waitFor(`
      const items = [...${slipPattern}.querySelectorAll('.pattern-example')];
      return items.length === 3 && items.map((item) => ({
        sentence: item.querySelector('.pattern-sentence').textContent,
        mark: item.querySelector('.pattern-mark').textContent,
        draft: item.querySelector('.pattern-example-draft').textContent,
      }));`);
    for (const example of examples) {
      assert.equal(example.sentence, SLIP);
      assert.equal(example.mark, 'people is');
    }
    // Newest first: the third draft was assessed last.
    assert.match(examples[0].draft, /^City life 3 · /);
    await sleep(SETTLE_MS);
    await viewScreenshot(session, 'notebook-examples-en');
    await assertNoBlockingViolations(session, 'My mistakes with a pattern open');
    await run(
      session,
      `[...${slipPattern}.querySelectorAll('.pattern-example')][1].querySelector('button').click(); return null`,
    );
    const place = await session.waitFor(`
      const selection = getSelection();
      const surface = document.querySelector('.editor-surface');
      if (!surface || selection.rangeCount === 0 || selection.toString() !== 'people is') return null;
      const paragraph = selection.anchorNode.parentElement.closest('p');
      return {
        paragraph: [...surface.querySelectorAll('p')].indexOf(paragraph),
        title: document.querySelector('.editor-title')?.value,
        focused: surface.contains(document.activeElement) || document.activeElement === surface,
      };`);
    // The second draft keeps its slip in its third paragraph (index 2 % 3).
    assert.deepEqual(place, { paragraph: 2, title: 'City life 2', focused: true });
  });

  it('marks the pattern fixed after three assessed drafts without it', async () => {
    const { session } = app;
    for (const index of [4, 5, 6]) await assess(app, `draft-${index}`);
    await openNotebook(session);
    await session.waitFor(`return ${slipPattern}?.querySelector('.pattern-status.fixed')`);
    const counts = await run(
      session,
      `return ${slipPattern}.querySelector('.pattern-count').textContent`,
    );
    assert.equal(counts, '3 times · in 3 drafts');
  });

  it('exports the notebook for a teacher as a text list and as a PDF', async () => {
    const { session } = app;
    await clickButton(session, 'Text list', '.notebook-export');
    await focusDialog('Export a copy');
    await keys('Return');
    const text = String(
      await fileWhen(join(world.exportFolder, 'My mistakes.txt'), (bytes) => bytes.length > 0),
    );
    assert.match(text, /^My mistakes\n/);
    assert.match(
      text,
      /\d+\. people is \u2192 people are\n {3}Grammar · 3 times · in 3 drafts · Fixed\n/,
    );
    assert.ok(
      text.includes(`   \u2013 ${SLIP.replace('people is', '[people is]')} (City life 3)`),
      text,
    );
    await clickButton(session, 'PDF', '.notebook-export');
    await focusDialog('Export a copy');
    await keys('Return');
    const pdf = join(world.exportFolder, 'My mistakes.pdf');
    await fileWhen(
      pdf,
      (bytes) => bytes.length > 1000 && String(bytes.subarray(-8)).includes('EOF'),
    );
    const printed = pdfText(pdf).replace(/\s+/g, ' ');
    assert.ok(printed.includes('people are') && printed.includes('3 times · in 3 drafts · Fixed'));
  });

  it('hides a learned pattern until learned patterns are asked for, and keeps the mark', async () => {
    const { session } = app;
    await run(session, `${slipPattern}.querySelector('[aria-pressed]').click(); return null`);
    await session.waitFor(`return !${slipPattern}`);
    await run(
      session,
      `document.querySelector('.notebook-learned-switch .switch').click(); return null`,
    );
    await session.waitFor(`return ${slipPattern}?.querySelector('.pattern-status.learned')`);
    const stored = await run(
      session,
      `return JSON.parse(localStorage.getItem('writer.prefs.v2')).learnedPatterns`,
    );
    assert.deepEqual(stored, ['people is\u2192people are']);
  });

  it('shows the exam plan on home: days left, latest and target, and the week', async () => {
    const { session } = app;
    await navTo(session, SETTINGS);
    await session.waitFor(`return document.getElementById('settings-exam')`);
    const change = (id, value) =>
      run(
        session,
        `const field = document.getElementById('${id}'); field.value = ${JSON.stringify(value)};
         field.dispatchEvent(new Event('change', { bubbles: true })); return null`,
      );
    await change('settings-exam', 'ielts_academic');
    await session.waitFor(`return document.getElementById('settings-exam-date')`);
    const inTwentyDays = new Date();
    inTwentyDays.setDate(inTwentyDays.getDate() + 20);
    const day = [
      inTwentyDays.getFullYear(),
      String(inTwentyDays.getMonth() + 1).padStart(2, '0'),
      String(inTwentyDays.getDate()).padStart(2, '0'),
    ].join('-');
    await change('settings-exam-date', day);
    await change('settings-exam-target', '7');
    await navTo(session, 1);
    const plan = await session.waitFor(`
      const card = document.querySelector('.plan-card');
      return card?.querySelector('.plan-days') && {
        days: card.querySelector('.plan-days').textContent,
        target: card.querySelector('.plan-target').textContent,
        latest: card.querySelector('.plan-latest').textContent,
        lines: [...card.querySelectorAll('.plan-line')].map((line) => line.textContent),
        left: card.querySelector('.plan-left').textContent,
      };`);
    assert.equal(plan.days, '20 days left');
    assert.equal(plan.target, '7.0');
    assert.match(plan.latest, /^\d\.\d$/);
    assert.deepEqual(plan.lines, ['Task 26 of 2', 'Task 10 of 1']);
    assert.equal(plan.left, '1 task left this week');
    const trends = await run(
      session,
      `return [...document.querySelectorAll('.criterion-legend li')].length`,
    );
    assert.equal(trends, 4);
    const focus = await run(
      session,
      `return document.querySelector('.criterion-focus')?.textContent`,
    );
    assert.match(focus, /^Work on: /);
    await run(session, `document.querySelector('.home-learning').scrollIntoView(); return null`);
    await sleep(SETTLE_MS);
    await viewScreenshot(session, 'notebook-home-plan-en');
    await assertNoBlockingViolations(session, 'home with the exam plan and the trends');
  });

  it('speaks Uzbek on the notebook and the home plan', async () => {
    const { session } = app;
    await run(
      session,
      `document.querySelector('.language-option:nth-child(1)').click(); return null`,
    );
    await session.waitFor(`return document.documentElement.lang === 'uz'`);
    assert.equal(
      await run(session, `return document.querySelector('.plan-days').textContent`),
      '20 kun qoldi',
    );
    await sleep(SETTLE_MS);
    await viewScreenshot(session, 'notebook-home-plan-uz');
    await navTo(session, MISTAKES);
    // The learned pattern is the only one, so it is asked for before it can be shown.
    await session.waitFor(`return document.querySelector('.notebook-learned-switch .switch')`);
    await run(
      session,
      `document.querySelector('.notebook-learned-switch .switch').click(); return null`,
    );
    await session.waitFor(`return ${slipPattern}`);
    await run(session, `${slipPattern}.querySelector('[aria-expanded]').click(); return null`);
    await session.waitFor(`return document.querySelector('.pattern-example')`);
    assert.equal(
      await run(session, `return document.querySelector('.notebook-screen h1').textContent`),
      'Mening xatolarim',
    );
    await sleep(SETTLE_MS);
    await viewScreenshot(session, 'notebook-uz');
    await assertNoBlockingViolations(session, 'My mistakes in Uzbek');
  });
});
