// axe-core over every screen and dialog of the real window, in Uzbek and in English, in the
// light and the dark theme: no critical or serious violation may remain. One app with a library
// that reaches every part of the interface serves all four passes; a second one, with an empty
// library, shows the welcome card.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import { accessibilityLibrary } from './harness/a11y-library.mjs';
import { IMPACTS, axeViolations, countByImpact } from './harness/axe.mjs';
import { startCentre } from './harness/centre.mjs';
import { LIBRARY, run, shellReady, sleep } from './harness/page.mjs';

const PASSES = [
  { lang: 'uz', theme: 'light' },
  { lang: 'en', theme: 'dark' },
  { lang: 'uz', theme: 'dark' },
  { lang: 'en', theme: 'light' },
];

const BLOCKING = new Set(['critical', 'serious']);

/**
 * Starts the page afresh with the given preferences, without the splash. Reduced motion lets
 * every entrance finish at once, so no text is measured halfway through a fade.
 */
async function restartWith(session, prefs) {
  await session.execute(
    `const key = 'writer.prefs.v2';
     const stored = JSON.parse(localStorage.getItem(key) || '{}');
     localStorage.setItem(key, JSON.stringify({ ...stored, ...arguments[0], reducedMotion: true }));
     location.replace('inkharbor://app/?nosplash');
     return null`,
    prefs,
  );
  await sleep(300);
  await shellReady(session);
  await session.waitFor(`return document.documentElement.lang === ${JSON.stringify(prefs.lang)}`);
}

/** Clicks the `index`th element that matches, once it is there and enabled. */
const press = (session, selector, index = 0) =>
  session.waitFor(`
    const element = document.querySelectorAll(${JSON.stringify(selector)})[${index}];
    if (element && !element.disabled) element.click();
    return Boolean(element && !element.disabled);`);

const present = (session, selector) =>
  session.waitFor(`return Boolean(document.querySelector(${JSON.stringify(selector)}))`);

const NAV = { home: 1, drafts: 2, mistakes: 3, templates: 4, settings: 5, about: 6 };

async function goTo(session, screen) {
  if (await run(session, `return Boolean(document.querySelector('.editor-home'))`)) {
    await press(session, '.editor-home');
  } else if (await run(session, `return Boolean(document.querySelector('.report-screen'))`)) {
    await press(session, '.report-screen .top-bar .icon-btn');
    await present(session, '.editor-home');
    await press(session, '.editor-home');
  }
  await press(session, `.nav-item:nth-child(${NAV[screen]})`);
  await present(session, `.nav-item:nth-child(${NAV[screen]})[aria-current="page"]`);
  await sleep(150);
}

/** Closes the uppermost dialog with Escape; a dialog under it stays open. */
async function closeDialog(session) {
  const open = await run(session, `return document.querySelectorAll('.dialog').length`);
  await session.pressChord(['\uE00C']);
  await session.waitFor(`return document.querySelectorAll('.dialog').length < ${open}`);
}

async function openInEditor(session, docId) {
  await goTo(session, 'drafts');
  await press(session, `.draft-row[data-doc-id="${docId}"] .draft-open`);
  await present(session, '.editor-surface');
  await sleep(150);
}

/** Every view of the interface, in an order that walks from one to the next. */
const VIEWS = [
  ['home', (s) => goTo(s, 'home')],
  ['drafts', (s) => goTo(s, 'drafts')],
  ['mistakes', (s) => goTo(s, 'mistakes')],
  ['structures', (s) => goTo(s, 'templates')],
  ['settings', (s) => goTo(s, 'settings')],
  ['about', (s) => goTo(s, 'about')],
  [
    'setup: test',
    async (s) => {
      await press(s, '.sidebar-new');
      await present(s, '.setup-dialog .setup-exam');
    },
  ],
  [
    'setup: format',
    async (s) => {
      await press(s, '.setup-foot .btn.primary');
      await present(s, '.setup-dialog .setup-body');
      await sleep(100);
    },
  ],
  [
    // The first format of the Academic test is Task 1, whose question comes with a chart.
    'setup: session',
    async (s) => {
      await press(s, '.setup-format');
      await present(s, '.setup-foot .btn.spark');
      await sleep(100);
    },
  ],
  [
    // The writer may draw the chart of their own question.
    'setup: own chart',
    async (s) => {
      await press(s, '.setup-visual-tools .btn.secondary');
      await present(s, '.chart-draft-dialog');
    },
  ],
  [
    'command palette',
    async (s) => {
      await closeDialog(s);
      await closeDialog(s);
      await s.pressChord(['\uE009', 'k']);
      await present(s, '.palette-entry');
    },
  ],
  [
    'editor: goals',
    async (s) => {
      await closeDialog(s);
      await openInEditor(s, 'essay');
    },
  ],
  ['editor: notes', (s) => press(s, '.panel-tab-button:nth-child(2)')],
  [
    'editor: feedback',
    async (s) => {
      await press(s, '.panel-tab-button:nth-child(3)');
      await present(s, '.feedback-issue, .feedback-summary, .panel-body button');
    },
  ],
  [
    'editor: document menu',
    async (s) => {
      await press(s, '.editor-header .menu-anchor > button');
      await present(s, '.menu');
    },
  ],
  [
    'export dialog',
    async (s) => {
      await press(s, '.menu .menu-item', 2);
      await present(s, '.dialog');
    },
  ],
  [
    'assessment dialog',
    async (s) => {
      await closeDialog(s);
      await press(s, '.editor-assess');
      await present(s, '.assess-dialog .assess-start');
    },
  ],
  [
    'report: band',
    async (s) => {
      await closeDialog(s);
      await press(s, '.editor-header .menu-anchor > button');
      await press(s, '.menu .menu-item');
      await present(s, '.report-screen .report-hero');
      await sleep(1300);
    },
  ],
  [
    'report: a correction chosen',
    async (s) => {
      await press(s, '.essay-text .mark');
      await present(s, '.issue-detail');
    },
  ],
  [
    'report: CEFR level',
    async (s) => {
      await goTo(s, 'drafts');
      await press(s, '.draft-row[data-doc-id="letter"] .draft-report');
      await present(s, '.report-screen .report-hero');
      await sleep(600);
    },
  ],
  [
    'editor: a chart and its figures',
    async (s) => {
      await openInEditor(s, 'chart');
      await press(s, '.visual-text-toggle');
      await present(s, '.visual-text table');
    },
  ],
  [
    'chart enlarged',
    async (s) => {
      await press(s, '.visual-tools .btn');
      await present(s, '.visual-dialog .visual-figure');
    },
  ],
  [
    'assessment progress',
    async (s) => {
      await closeDialog(s);
      await openInEditor(s, 'fresh');
      await press(s, '.editor-assess');
      await present(s, '.dialog');
      if (await run(s, `return Boolean(document.querySelector('.assess-start'))`)) {
        await press(s, '.assess-start');
      }
      await present(s, '.assess-stages');
    },
  ],
];

function describeViolations(found) {
  return found
    .map(({ where, violation }) =>
      violation.nodes
        .map(
          (node) =>
            `  [${where}] ${violation.impact} ${violation.id}: ${node.target}\n    ${node.summary?.split('\n').join('\n    ')}`,
        )
        .join('\n'),
    )
    .join('\n');
}

function report(title, scans) {
  const totals = Object.fromEntries(IMPACTS.map((impact) => [impact, 0]));
  for (const { violations } of scans) {
    for (const [impact, count] of Object.entries(countByImpact(violations))) {
      totals[impact] += count;
    }
  }
  console.log(
    `${title}: ${scans.length} scans; ${IMPACTS.map((impact) => `${impact} ${totals[impact]}`).join(', ')}`,
  );
  return totals;
}

function blockingOf(scans) {
  return scans.flatMap(({ where, violations }) =>
    violations
      .filter((violation) => BLOCKING.has(violation.impact))
      .map((violation) => ({ where, violation })),
  );
}

describe('axe-core over every screen and dialog', () => {
  let app;
  let centre;
  const scans = [];
  before(async () => {
    centre = await startCentre(['--stay-queued']);
    const dataDir = scratchDir();
    writeFileSync(join(dataDir, LIBRARY), accessibilityLibrary());
    app = await launchApp({ dataDir });
    await shellReady(app.session);
  });
  after(async () => {
    await app?.close();
    await centre?.stop();
  });

  for (const pass of PASSES) {
    it(`finds nothing serious in ${pass.lang}, ${pass.theme} theme`, async () => {
      const { session } = app;
      await restartWith(session, { ...pass, centreAddress: centre.address });
      const found = [];
      for (const [name, open] of VIEWS) {
        await open(session);
        const violations = await axeViolations(session);
        const where = `${pass.lang} ${pass.theme} ${name}`;
        scans.push({ where, violations });
        found.push({ where, violations });
      }
      report(`${pass.lang} ${pass.theme}`, found);
      const blocking = blockingOf(found);
      assert.equal(blocking.length, 0, describeViolations(blocking));
    });
  }

  it('finds nothing serious on the welcome card of an empty library', async () => {
    const empty = await launchApp();
    try {
      await shellReady(empty.session);
      const found = [];
      for (const pass of PASSES) {
        await restartWith(empty.session, pass);
        await present(empty.session, '.welcome-card');
        const violations = await axeViolations(empty.session);
        found.push({ where: `${pass.lang} ${pass.theme} welcome`, violations });
      }
      scans.push(...found);
      report('welcome', found);
      const blocking = blockingOf(found);
      assert.equal(blocking.length, 0, describeViolations(blocking));
    } finally {
      await empty.close();
      report('all passes', scans);
      // Every violation of every scan, for a closer look: AXE_REPORT=/path/to/file.json.
      if (process.env.AXE_REPORT) writeFileSync(process.env.AXE_REPORT, JSON.stringify(scans));
    }
  });
});
