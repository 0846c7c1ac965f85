// The report in the real window: opened from the drafts screen, it shows the band dial with its
// knob, the criteria and the essay with every correction marked; a selected correction applied
// to the draft reaches the library file, a passage that is gone is said to be gone, another
// assessment opens from the history, and a CEFR result lights its segments. Every section is
// photographed in Uzbek and in English. A report whose draft was deleted before its ready toast
// was pressed says that it is not found, and leads home. "PDF report" saves the report through
// the real save dialog.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import { screenshot } from './harness/screen.mjs';
import {
  LIBRARY,
  clickButton,
  libraryWhen,
  readLibrary,
  run,
  shellReady,
  sleep,
} from './harness/page.mjs';
import { startCentre } from './harness/centre.mjs';

// The window's picture trails the page on a busy machine; screenshots wait for it to settle.
const SETTLE_MS = 1500;
const SECTIONS = ['overview', 'criteria', 'essay', 'rewrites', 'next', 'history'];

const ESSAY_TEXT =
  'Many people believes that working from home is the future. ' +
  'In my opinion, it have both advantages and disadvantages.\n\n' +
  'Firstly, the informations about a job can be shared online. ' +
  'Secondly, people save time becuase they do not travel.\n\n' +
  'To conclude, working from home it have a bright future.';

const ESSAY_CONTENT = ESSAY_TEXT.split('\n\n')
  .map((paragraph) => `<p>${paragraph}</p>`)
  .join('');

const ISSUES = [
  {
    quote: 'it have',
    type: 'grammar',
    severity: 'major',
    suggestion: 'it has',
    explanation: 'The subject “it” takes “has”.',
  },
  {
    quote: 'Many people believes',
    type: 'grammar',
    severity: 'major',
    suggestion: 'Many people believe',
    explanation: 'A plural subject takes a plural verb.',
  },
  {
    quote: 'informations',
    type: 'vocabulary',
    severity: 'minor',
    suggestion: 'information',
    explanation: '“Information” has no plural.',
  },
  {
    quote: 'becuase',
    type: 'spelling',
    severity: 'minor',
    suggestion: 'because',
    explanation: '',
  },
  {
    quote: 'it have',
    type: 'grammar',
    severity: 'minor',
    suggestion: 'it has',
    explanation: '',
  },
  {
    quote: 'Firstly,',
    type: 'coherence',
    severity: 'minor',
    suggestion: 'To begin with,',
    explanation: 'A less mechanical opening.',
  },
  {
    quote: 'The passage that was rewritten',
    type: 'style',
    severity: 'minor',
    suggestion: 'A better passage',
    explanation: '',
  },
];

const criterion = (key, name, score, summary, strengths, improvements) => ({
  key,
  name,
  score,
  max: 9,
  summary,
  strengths,
  improvements,
});

function result(mode, overall, createdAt, fields = {}) {
  return {
    exam: 'ielts_academic',
    task: 'task2',
    mode,
    overall,
    criteria: [],
    word_count: { count: 54, minimum: 250, ok: false },
    issues: [],
    rewrites: [],
    next_steps: [],
    band_up: null,
    created_at: createdAt,
    ...fields,
  };
}

function stored(id, createdAt, theResult, fields = {}) {
  return {
    id,
    clientRef: `ref-${id}`,
    createdAt,
    mode: theResult.mode,
    exam: theResult.exam ?? 'ielts_academic',
    task: theResult.task ?? 'task2',
    feedbackLanguage: 'en',
    text: ESSAY_TEXT,
    wordCount: 54,
    result: theResult,
    ...fields,
  };
}

function fullBand(createdAt) {
  return result(
    'full',
    {
      score: 6.5,
      scale: 'ielts_band',
      band: 6.5,
      label: '',
      summary: 'A clear position with relevant ideas; agreement slips keep it from a 7.',
    },
    createdAt,
    {
      model: 'reader-model-2-1',
      criteria: [
        criterion(
          'task_response',
          'Task response',
          6.5,
          'Your position is clear.',
          ['A clear opinion'],
          ['Develop the second idea'],
        ),
        criterion(
          'coherence_cohesion',
          'Coherence and cohesion',
          6,
          'Logical order.',
          ['Paragraphs'],
          ['Vary linking words'],
        ),
        criterion('lexical_resource', 'Lexical resource', 7, 'Good range.', ['Precise words'], []),
        criterion(
          'grammatical_range_accuracy',
          'Grammar',
          5.5,
          'Agreement errors.',
          [],
          ['Subject and verb agreement'],
        ),
      ],
      issues: ISSUES,
      rewrites: [
        {
          original: 'In my opinion, it have both advantages and disadvantages.',
          improved: 'In my view, it has clear advantages as well as drawbacks.',
          why: 'More precise and grammatical.',
        },
      ],
      next_steps: ['Check every verb against its subject.', 'Plan one example per paragraph.'],
      band_up: {
        target: 7,
        focus: 'Subject–verb agreement and a developed second idea.',
      },
    },
  );
}

function storedLibrary() {
  const hour = 3_600_000;
  const now = Date.now();
  const at = (hours) => new Date(now - hours * hour).toISOString();
  const essay = {
    id: 'essay',
    title: 'Working from home',
    exam: 'ielts_academic',
    task: 'task2',
    prompt: 'Some people think working from home is the future. Discuss.',
    content: ESSAY_CONTENT,
    notes: '',
    target: 250,
    timerMinutes: 40,
    timeSpent: 1500,
    words: 54,
    createdAt: now - 30 * hour,
    updatedAt: now - hour,
    assessments: [
      stored('full', at(2), fullBand(at(2))),
      stored(
        'quick',
        at(26),
        result('quick', { score: 6, scale: 'ielts_band', band: 6 }, at(26), {
          issues: ISSUES.slice(0, 3),
        }),
      ),
    ],
    pending: null,
  };
  const cefrResult = result(
    'full',
    { score: 68, scale: 'cefr', level: 'B2', summary: 'A confident letter.' },
    at(50),
    {
      exam: 'cefr',
      task: 'essay',
      word_count: { count: 180, minimum: 150, ok: true },
    },
  );
  const cefr = {
    ...essay,
    id: 'cefr',
    title: 'A letter to Malika',
    exam: 'cefr',
    task: 'essay',
    updatedAt: now - 3 * hour,
    assessments: [stored('level', at(50), cefrResult)],
  };
  return {
    format: 'writer.library',
    version: 2,
    savedAt: new Date(now).toISOString(),
    documents: [essay, cefr],
    activity: {},
  };
}

const textsOf = (session, selector) =>
  run(
    session,
    `return [...document.querySelectorAll(${JSON.stringify(selector)})].map((e) => e.textContent)`,
  );

// A real pointer click on the first element that matches.
async function press(session, selector) {
  await session.waitFor(`return document.querySelector(${JSON.stringify(selector)})`);
  await session.click(await session.find(selector));
}

async function inLanguage(session, position) {
  await shellReady(session);
  await press(session, `.language-option:nth-child(${position})`);
}

async function openReportFromDrafts(session, docId) {
  await press(session, '.nav-item:nth-child(2)');
  await press(session, `.draft-row[data-doc-id="${docId}"] .draft-report`);
  await session.waitFor(`return document.querySelector('.report-screen .report-hero')`);
}

async function showSection(session, section) {
  await run(
    session,
    `document.querySelector('[data-section="${section}"]').scrollIntoView({ block: 'start' }); return null`,
  );
  await sleep(SETTLE_MS);
}

async function photographSections(session, language) {
  for (const section of SECTIONS) {
    await showSection(session, section);
    screenshot(`report-${language}-${section}`);
  }
}

function launchWithLibrary() {
  const dataDir = scratchDir();
  writeFileSync(join(dataDir, LIBRARY), JSON.stringify(storedLibrary()));
  return launchApp({ dataDir });
}

describe('the report of a band result', () => {
  let app;
  before(async () => {
    app = await launchWithLibrary();
    await inLanguage(app.session, 3);
    await session().waitFor(`return document.documentElement.lang === 'en'`);
    await openReportFromDrafts(session(), 'essay');
  });
  after(async () => app?.close());
  const session = () => app.session;

  it('turns the knob to 420 degrees and counts up to 6.5 out of 9', async () => {
    const s = session();
    await s.waitFor(`return document.querySelector('.dial-figure')?.textContent === '6.5'`);
    assert.equal(await run(s, `return document.querySelector('.dial-knob').dataset.angle`), '420');
    assert.equal(
      await run(s, `return getComputedStyle(document.querySelector('.dial-knob')).opacity`),
      '1',
    );
    assert.deepEqual(await textsOf(s, '.dial-caption'), ['out of 9']);
    assert.deepEqual(await textsOf(s, '.report-hero .eyebrow'), ['Full assessment · Overall band']);
    assert.deepEqual(await textsOf(s, '.report-headline'), ['Competent user']);
    assert.deepEqual(await textsOf(s, '.report-chip'), [
      'Academic · Task 2',
      '54 words — under 250',
      '25 min',
      'Reader Model 2.1',
      'To reach 7.0Subject–verb agreement and a developed second idea.',
    ]);
    assert.deepEqual(await textsOf(s, '.report-title'), [
      `Working from home·${await run(s, `return document.querySelector('.report-title-date').textContent`)}`,
    ]);
    assert.deepEqual(await textsOf(s, '.report-link'), [
      'Criteria',
      'Your essay7',
      'Rewrites',
      'Next steps',
      'History',
    ]);
  });

  it('shows the criteria with their names, scores and filled cells', async () => {
    const s = session();
    assert.deepEqual(await textsOf(s, '.criterion-head'), [
      'Task response6.5 / 9',
      'Coherence and cohesion6.0 / 9',
      'Lexical resource7.0 / 9',
      'Grammatical range and accuracy5.5 / 9',
    ]);
    // The cells fill one after another; the last has settled well within two seconds.
    await s.waitFor(
      `return [...document.querySelectorAll('.criterion-card:first-child .band-cell-fill')]
        .map((cell) => Math.round((cell.getBoundingClientRect().width / cell.parentElement.getBoundingClientRect().width) * 10) / 10)
        .join() === '1,1,1,1,1,1,0.5,0,0'`,
      { timeout: 5000 },
    );
  });

  it('marks the essay, two corrections with one quote at their two places', async () => {
    const s = session();
    assert.deepEqual(
      await run(
        s,
        `return [...document.querySelectorAll('.essay-text .mark')].map((m) => [m.textContent, m.dataset.issue, m.className])`,
      ),
      [
        ['Many people believes', '1', 'mark type-grammar'],
        ['it have', '0', 'mark type-grammar'],
        ['Firstly,', '5', 'mark type-coherence'],
        ['informations', '2', 'mark type-vocabulary'],
        ['becuase', '3', 'mark type-spelling'],
        ['it have', '4', 'mark type-grammar'],
      ],
    );
    assert.equal(await run(s, `return document.querySelectorAll('.essay-text p').length`), 3);
    assert.deepEqual(await textsOf(s, '.legend-chip'), [
      'Grammar3',
      'Vocabulary1',
      'Spelling1',
      'Style1',
      'Coherence1',
    ]);
  });

  it('applies the selected correction to the draft in the library file', async () => {
    const s = session();
    await press(s, '.essay-text .mark[data-issue="4"]');
    await s.waitFor(`return document.querySelector('.issue-detail')`);
    assert.deepEqual(await textsOf(s, '.issue-detail .issue-tag'), ['Grammar']);
    assert.deepEqual(await textsOf(s, '.issue-detail .issue-suggestion'), ['it has']);
    assert.deepEqual(await textsOf(s, '.issue-back'), ['7 corrections']);
    await showSection(s, 'essay');
    screenshot('report-en-issue-selected');

    await press(s, '.issue-apply');
    const library = await libraryWhen(app.dataDir, (text) =>
      text.documents[0].assessments[0].applied?.includes(4),
    );
    assert.equal(
      library.documents[0].content,
      ESSAY_CONTENT.replace('working from home it have', 'working from home it has'),
    );
    assert.deepEqual(await textsOf(s, '.toast-message'), ['Correction applied']);
    assert.deepEqual(
      await run(
        s,
        `const b = document.querySelector('.issue-apply'); return [b.textContent, b.getAttribute('aria-disabled')]`,
      ),
      ['Applied to your draft', 'true'],
    );
    assert.equal(
      await run(
        s,
        `return document.querySelector('.mark[data-issue="4"]').classList.contains('is-applied')`,
      ),
      true,
    );
    await showSection(s, 'essay');
    screenshot('report-en-issue-applied');
  });

  it('says so when the passage is no longer in the draft, and changes nothing', async () => {
    const s = session();
    const before = readLibrary(app.dataDir).documents[0].content;
    await press(s, '.issue-back');
    await press(s, '.issue-row[data-issue="6"]');
    await press(s, '.issue-apply');
    await s.waitFor(
      `return [...document.querySelectorAll('.toast.error')].some((t) => t.textContent.includes('This passage is no longer in your draft.'))`,
    );
    await sleep(800);
    assert.equal(readLibrary(app.dataDir).documents[0].content, before);
  });

  it('hides a kind of correction from the legend', async () => {
    const s = session();
    await press(s, '.legend-chip[data-type="grammar"]');
    assert.deepEqual(
      await run(
        s,
        `return [...document.querySelectorAll('.mark.is-hidden')].map((m) => m.dataset.issue)`,
      ),
      ['1', '0', '4'],
    );
    assert.equal(
      await run(
        s,
        `return getComputedStyle(document.querySelector('.mark.is-hidden')).textDecorationLine`,
      ),
      'none',
    );
    await press(s, '.legend-chip[data-type="grammar"]');
  });

  it('selects a correction from the keyboard', async () => {
    const s = session();
    await press(s, '.issue-back');
    await run(s, `document.querySelector('.mark[data-issue="3"]').focus(); return null`);
    await s.pressChord(['\uE007']);
    await s.waitFor(`return document.querySelector('.issue-detail[data-issue="3"]')`);
    assert.deepEqual(await textsOf(s, '.issue-detail .issue-suggestion'), ['because']);
    await press(s, '.issue-back');
  });

  it('glides to a section from its link', async () => {
    const s = session();
    await run(s, `document.querySelector('.report-scroll').scrollTop = 0; return null`);
    await press(s, '.report-link[data-link="rewrites"]');
    await s.waitFor(`
      const scroller = document.querySelector('.report-scroll').getBoundingClientRect();
      const section = document.querySelector('[data-section="rewrites"]').getBoundingClientRect();
      return Math.abs(section.top - scroller.top - 16) < 4;`);
  });

  it('shows the rewrite’s changed words and the history', async () => {
    const s = session();
    assert.deepEqual(await textsOf(s, '.rewrite-card .diff-del'), [
      'opinion,',
      'have both',
      'and disadvantages.',
    ]);
    assert.deepEqual(await textsOf(s, '.history-point-label'), ['≈6.0', '6.5']);
    assert.deepEqual(await textsOf(s, '.history-row .report-badge'), ['6.5', '≈6.0']);
    await photographSections(s, 'en');
  });

  it('opens the quick check from the history, at its top with nothing selected', async () => {
    const s = session();
    await press(s, '.essay-text .mark[data-issue="2"]');
    await press(s, '.history-row[data-assessment="quick"]');
    await s.waitFor(`return document.querySelector('.report-quick-note')`);
    assert.deepEqual(await textsOf(s, '.report-hero .eyebrow'), ['Quick check · Estimate']);
    assert.deepEqual(await textsOf(s, '.dial-caption'), ['Estimate']);
    assert.equal(await run(s, `return document.querySelector('.issue-detail')`), null);
    assert.equal(await run(s, `return document.querySelector('.report-scroll').scrollTop`), 0);
    assert.equal(await run(s, `return document.querySelector('[data-section="criteria"]')`), null);
    await sleep(SETTLE_MS);
    screenshot('report-en-quick');
  });

  it('goes back to the draft in the editor', async () => {
    const s = session();
    await press(s, '.report-top-bar .icon-btn');
    await s.waitFor(`return !document.querySelector('.report-screen')`);
  });
});

describe('the report of a CEFR result, in the dark theme', () => {
  let app;
  before(async () => {
    app = await launchWithLibrary();
    await inLanguage(app.session, 3);
    await app.session.waitFor(`return document.documentElement.lang === 'en'`);
    await press(app.session, '.theme-toggle');
    await app.session.waitFor(`return document.documentElement.dataset.theme === 'dark'`);
    await openReportFromDrafts(app.session, 'cefr');
  });
  after(async () => app?.close());

  it('lights four segments and shows 68 / 100 under B2', async () => {
    const s = app.session;
    await s.waitFor(`return document.querySelectorAll('.dial-segment.on').length === 4`);
    assert.deepEqual(
      await run(
        s,
        `return [...document.querySelectorAll('[data-lit="true"]')].map((g) => g.dataset.level)`,
      ),
      ['A1', 'A2', 'B1', 'B2'],
    );
    assert.deepEqual(await textsOf(s, '.dial-centre'), ['B268 / 100']);
    assert.deepEqual(await textsOf(s, '.report-headline'), ['Upper intermediate']);
    assert.deepEqual(await textsOf(s, '.report-hero .eyebrow'), ['Full assessment · CEFR level']);
    assert.deepEqual(await textsOf(s, '[data-section="essay"] .report-section-hint'), [
      'No corrections — nothing to mark.',
    ]);
    await sleep(SETTLE_MS);
    screenshot('report-en-cefr-dark');
  });
});

describe('the report in Uzbek', () => {
  let app;
  before(async () => {
    app = await launchWithLibrary();
    await shellReady(app.session);
    await openReportFromDrafts(app.session, 'essay');
  });
  after(async () => app?.close());

  it('speaks Uzbek in every section', async () => {
    const s = app.session;
    const catalog = readFileSync(
      new URL('../../page/locales/uz/report.ts', import.meta.url),
      'utf8',
    );
    const text = (key) => catalog.match(new RegExp(`${key}:\\s*'([^']+)'`))[1];
    await s.waitFor(`return document.querySelector('.dial-figure')?.textContent === '6.5'`);
    assert.deepEqual(await textsOf(s, '[data-section="essay"] .report-section-title'), [
      text('essayTitle'),
    ]);
    assert.deepEqual(await textsOf(s, '[data-section="history"] .report-section-title'), [
      text('historyTitle'),
    ]);
    await press(s, '.essay-text .mark[data-issue="2"]');
    await photographSections(s, 'uz');
  });
});

// Clicks the enabled button inside `scope` whose text contains `text`, once there is one.
describe('a report whose draft is gone', () => {
  let app;
  let centre;
  before(async () => {
    centre = await startCentre(['--queued-ms', '1500', '--running-ms', '1500']);
    app = await launchApp();
    await inLanguage(app.session, 3);
    await app.session.waitFor(`return document.documentElement.lang === 'en'`);
  });
  after(async () => {
    await app?.close();
    await centre?.stop();
  });

  it('says “Report not found” and leads home', async () => {
    const s = app.session;
    await press(s, '.nav-item:nth-child(5)');
    await s.waitFor(`return document.getElementById('settings-centre')`);
    await s.sendKeys(await s.find('#settings-centre'), centre.address);
    await s.waitFor(
      `return document.querySelector('.centre-meaning')?.textContent.includes('http://${centre.address}/api/v1/')`,
    );
    await press(s, '.nav-item:nth-child(1)');
    await clickButton(s, 'Open an example essay', '.welcome-card');
    await press(s, '.editor-assess');
    await clickButton(s, 'Assess', '.assess-foot');
    await press(s, '.assess-keep-writing');
    await press(s, '.editor-home');
    await press(s, '.nav-item:nth-child(2)');

    // The writer deletes the draft while its ready toast is still up, then presses Open.
    await s.waitFor(
      `return [...document.querySelectorAll('.toast')].some((t) => t.textContent.includes('Your assessment is ready'))`,
      { timeout: 20000 },
    );
    await press(s, '.draft-row .menu-anchor > button');
    await clickButton(s, 'Delete', '.draft-row .menu');
    await s.waitFor(`return !document.querySelector('.draft-row')`);
    await s.execute(`
      const ready = [...document.querySelectorAll('.toast')].find((t) => t.textContent.includes('Your assessment is ready'));
      ready.querySelector('.toast-action').click();
      return null;`);

    await s.waitFor(`return document.querySelector('.report-not-found')`);
    assert.deepEqual(await textsOf(s, '.report-not-found h1'), ['Report not found']);
    assert.equal(await run(s, `return document.querySelector('.report-hero')`), null);
    await sleep(SETTLE_MS);
    screenshot('report-en-not-found');
    await press(s, '.report-not-found button');
    await s.waitFor(
      `return document.querySelector('.sidebar') && !document.querySelector('.report-screen')`,
    );
  });
});

// Runs xdotool and answers its output.
function xdotool(...args) {
  return execFileSync('xdotool', args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
}

async function fileWhen(path, timeout = 20000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    if (existsSync(path) && readFileSync(path).length > 0) return readFileSync(path);
    if (Date.now() > deadline) throw new Error(`${path} never appeared`);
    await sleep(100);
  }
}

// Accepts the desktop's save dialog with Return once it is there and has taken the keys.
async function acceptExportDialog() {
  xdotool(
    'search',
    '--sync',
    '--onlyvisible',
    '--name',
    '^Export a copy$',
    'windowfocus',
    '--sync',
  );
  await sleep(700);
  xdotool('key', 'Return');
}

describe('the PDF report', () => {
  let app;
  let exportFolder;
  before(async () => {
    const dataDir = scratchDir();
    // A home of its own whose Documents folder is where the save dialog starts.
    const home = join(dataDir, 'home');
    mkdirSync(join(home, 'Documents'), { recursive: true });
    const config = join(dataDir, 'xdg-config');
    mkdirSync(config, { recursive: true });
    writeFileSync(join(config, 'user-dirs.dirs'), 'XDG_DOCUMENTS_DIR="$HOME/Documents"\n');
    exportFolder = join(home, 'Documents', 'Inkharbor Writer');
    writeFileSync(join(dataDir, LIBRARY), JSON.stringify(storedLibrary()));
    app = await launchApp({ dataDir, env: { HOME: home } });
    await inLanguage(app.session, 3);
    await app.session.waitFor(`return document.documentElement.lang === 'en'`);
    await openReportFromDrafts(app.session, 'essay');
  });
  after(async () => app?.close());

  it('is saved through the save dialog, the button busy meanwhile', async () => {
    const s = app.session;
    await press(s, '.report-top-bar .btn.secondary');
    await s.waitFor(`
      const button = document.querySelector('.report-top-bar .btn.secondary');
      return button.disabled && button.querySelector('.spinner');`);
    await acceptExportDialog();
    const bytes = await fileWhen(join(exportFolder, 'Working from home — Writing assessment.pdf'));
    assert.equal(bytes.subarray(0, 5).toString(), '%PDF-');
    const text = execFileSync(
      'pdftotext',
      ['-layout', join(exportFolder, 'Working from home — Writing assessment.pdf'), '-'],
      {
        encoding: 'utf8',
      },
    );
    assert.match(text, /Working from home/);
    assert.match(text, /Competent user/);
    await s.waitFor(`return !document.querySelector('.report-top-bar .btn.secondary').disabled`);
  });

  it('exports the older assessment when that is the report on screen', async () => {
    const s = app.session;
    const file = join(exportFolder, 'Working from home — Writing assessment.pdf');
    const assessedOn = () =>
      run(
        s,
        `return document.querySelector('.report-title-date').textContent.replace(/^Assessed /, '')`,
      );
    const newerDate = await assessedOn();
    rmSync(file);
    await showSection(s, 'history');
    await press(s, '.history-row[data-assessment="quick"]');
    await s.waitFor(`return document.querySelector('.history-row.shown[data-assessment="quick"]')`);
    const olderDate = await assessedOn();
    assert.notEqual(olderDate, newerDate);
    await press(s, '.report-top-bar .btn.secondary');
    await acceptExportDialog();
    await fileWhen(file);
    await s.waitFor(`return !document.querySelector('.report-top-bar .btn.secondary').disabled`);
    const text = execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
    assert.ok(text.includes(olderDate), `the PDF is dated ${olderDate}: ${text.slice(0, 400)}`);
    assert.ok(!text.includes(newerDate), 'the newer assessment is not the one exported');
  });
});
