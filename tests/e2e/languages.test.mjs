// The interface in Uzbek and in Russian in the real window: home, the setup dialog, the editor
// and the report are photographed in each language and read as a native reader would see them.
// Counts agree with their nouns, the report's chart leaves out the current year, and the
// palette finds Uzbek commands typed with an ASCII apostrophe.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchApp, scratchDir } from './harness/app.mjs';
import { screenshot } from './harness/screen.mjs';
import { LIBRARY, run, shellReady, sleep } from './harness/page.mjs';

const CTRL = '\uE009';
const ESCAPE = '\uE00C';
// The window's picture trails the page on a busy machine; screenshots wait for it to settle.
const SETTLE_MS = 3000;

const ESSAY =
  'Many people believes that working from home is the future. In my opinion, it have both ' +
  'advantages and disadvantages.';

function assessment(id, hoursAgo, band, words) {
  const createdAt = new Date(Date.now() - hoursAgo * 3_600_000).toISOString();
  return {
    id,
    clientRef: `ref-${id}`,
    createdAt,
    mode: 'full',
    exam: 'ielts_academic',
    task: 'task2',
    feedbackLanguage: 'en',
    text: ESSAY,
    wordCount: words,
    result: {
      exam: 'ielts_academic',
      task: 'task2',
      mode: 'full',
      overall: { score: band, scale: 'ielts_band', band, label: '', summary: 'A clear position.' },
      criteria: [],
      word_count: { count: words, minimum: 250, ok: false },
      issues: [
        {
          quote: 'it have',
          type: 'grammar',
          severity: 'major',
          suggestion: 'it has',
          explanation: 'The subject “it” takes “has”.',
        },
      ],
      rewrites: [
        {
          original: 'In my opinion, it have both advantages and disadvantages.',
          improved: 'In my view, it has clear advantages as well as drawbacks.',
          why: 'More precise.',
        },
      ],
      next_steps: ['Check every verb against its subject.'],
      band_up: { target: 7, focus: 'Subject–verb agreement.' },
      created_at: createdAt,
    },
  };
}

function storedLibrary() {
  const now = Date.now();
  const essay = {
    id: 'essay',
    title: 'Working from home',
    exam: 'ielts_academic',
    task: 'task2',
    prompt: 'Some people think working from home is the future. Discuss.',
    content: `<p>${ESSAY}</p>`,
    notes: '',
    target: 250,
    timerMinutes: 40,
    timeSpent: 1500,
    words: 21,
    createdAt: now - 5 * 3_600_000,
    updatedAt: now - 3_600_000,
    // Made an hour apart, today: the chart shows both points with their dates.
    assessments: [assessment('newer', 1, 6.5, 21), assessment('older', 2, 6, 1)],
    pending: null,
  };
  return {
    format: 'writer.library',
    version: 2,
    savedAt: new Date(now).toISOString(),
    documents: [essay],
    activity: {},
  };
}

const textsOf = (session, selector) =>
  run(
    session,
    `return [...document.querySelectorAll(${JSON.stringify(selector)})].map((e) => e.textContent.trim())`,
  );

async function press(session, selector) {
  await session.waitFor(`return document.querySelector(${JSON.stringify(selector)})`);
  await session.click(await session.find(selector));
}

async function photograph(name) {
  await sleep(SETTLE_MS);
  screenshot(name);
}

// The language picker's buttons are UZ, RU, EN in that order.
const LANGUAGES = [
  {
    code: 'uz',
    position: 1,
    pathsTitle: 'Tayyorlov yo‘nalishlari',
    wordChip: '21 so‘z — 250 tadan kam',
    editorWords: '19 so‘z',
    historyWords: ['21 so‘z', '1 so‘z'],
  },
  {
    code: 'ru',
    position: 2,
    pathsTitle: 'Направления подготовки',
    wordChip: '21 слово — меньше 250',
    editorWords: '19 слов',
    historyWords: ['21 слово', '1 слово'],
  },
];

for (const language of LANGUAGES) {
  describe(`the interface in ${language.code}`, () => {
    let app;
    before(async () => {
      const dataDir = scratchDir();
      writeFileSync(join(dataDir, LIBRARY), JSON.stringify(storedLibrary()));
      app = await launchApp({ dataDir });
      await shellReady(app.session);
      await press(app.session, `.language-option:nth-child(${language.position})`);
      await app.session.waitFor(`return document.documentElement.lang === '${language.code}'`);
    });
    after(async () => app?.close());
    const session = () => app.session;

    it('shows home, with its sections named in the language', async () => {
      const titles = await textsOf(session(), '.home-section-title');
      assert.ok(titles.includes(language.pathsTitle), titles.join(' | '));
      await photograph(`languages-${language.code}-home`);
    });

    it('shows the setup dialog', async () => {
      await session().pressChord([CTRL, 'n']);
      await session().waitFor(`return document.querySelector('.setup-dialog .setup-exams')`);
      await photograph(`languages-${language.code}-setup`);
      await session().pressChord([ESCAPE]);
      await session().waitFor(`return !document.querySelector('.setup-dialog')`);
    });

    it('shows the editor with the word count agreeing with its noun', async () => {
      await press(session(), '.nav-item:nth-child(2)');
      await press(session(), '.draft-row[data-doc-id="essay"] .draft-open');
      await session().waitFor(`return document.querySelector('.editor-screen')`);
      const figures = await textsOf(session(), '.status-figure');
      assert.ok(figures.includes(language.editorWords), figures.join(' | '));
      await photograph(`languages-${language.code}-editor`);
    });

    it('shows the report: counts agree, and the chart leaves out the current year', async () => {
      await press(session(), '.editor-home');
      await press(session(), '.nav-item:nth-child(2)');
      await press(session(), '.draft-row[data-doc-id="essay"] .draft-report');
      await session().waitFor(`return document.querySelector('.report-screen .report-hero')`);
      const chips = await textsOf(session(), '.report-chip');
      assert.ok(chips.includes(language.wordChip), chips.join(' | '));
      const dates = await textsOf(session(), '.history-point-date');
      assert.equal(dates.length, 2);
      const year = String(new Date().getFullYear());
      for (const date of dates) {
        assert.ok(!date.includes(year) && !date.includes('г.'), date);
      }
      const history = (await textsOf(session(), '.history-row')).join(' | ');
      for (const words of language.historyWords) assert.ok(history.includes(words), history);
      await photograph(`languages-${language.code}-report`);
      await run(
        session(),
        `document.querySelector('[data-section="history"]').scrollIntoView({ block: 'start' }); return null`,
      );
      await photograph(`languages-${language.code}-report-history`);
    });
  });
}

describe('the Uzbek palette', () => {
  let app;
  before(async () => {
    app = await launchApp({ dataDir: scratchDir() });
    await shellReady(app.session);
    await press(app.session, '.language-option:nth-child(1)');
    await app.session.waitFor(`return document.documentElement.lang === 'uz'`);
  });
  after(async () => app?.close());

  it('finds "o‘tish" typed with an ASCII apostrophe', async () => {
    const session = app.session;
    await session.pressChord([CTRL, 'k']);
    await session.waitFor(`return document.activeElement?.classList.contains('palette-input')`);
    await session.sendKeys(await session.find('.palette-input'), "o'tish");
    const entries = await session.waitFor(`
      const rows = [...document.querySelectorAll('.palette-entry')];
      return rows.length === 3 && rows.map((row) => row.textContent);`);
    assert.deepEqual(entries, [
      'Qoralamalarga o‘tish',
      'Bosh sahifaga o‘tish',
      'Mening xatolarimga o‘tish',
    ]);
    await photograph('languages-uz-palette');
  });
});
