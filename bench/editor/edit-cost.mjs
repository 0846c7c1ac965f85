// The cost of one keystroke in the editor on a 5,000-word draft with 40 open corrections: the
// recount of the live figures (every keystroke, inside the frame) and the refresh of the
// correction highlights (once typing pauses). Median and worst of the keystrokes typed.
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [build, keystrokesText = '200'] = process.argv.slice(2);
process.env.INKHARBOR_EXE = `${build}/inkharbor-writer`;
const { launchApp, scratchDir } = await import('../../tests/e2e/harness/app.mjs');

const WORDS = 5000;
const PARAGRAPHS = 50;
const ISSUES = 40;
const RECOUNT_TARGET_MS = 4;
// Longer than the highlights' pause after the last change, so every keystroke gets its refresh.
const BETWEEN_KEYS_MS = 320;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const vocabulary =
  'people often believe that working from home gives them more time for family and study while offices remain places where teams learn from each other every day'.split(
    ' ',
  );

function paragraphs() {
  const perParagraph = WORDS / PARAGRAPHS;
  return Array.from({ length: PARAGRAPHS }, (_, p) =>
    Array.from(
      { length: perParagraph },
      (_, w) => `${vocabulary[(p * 7 + w) % vocabulary.length]}${w % 9 === 8 ? '.' : ''}`,
    ).join(' '),
  );
}

function issues(text) {
  const types = ['grammar', 'vocabulary', 'spelling', 'punctuation', 'style', 'coherence', 'task'];
  const words = text.split(/\s+/);
  return Array.from({ length: ISSUES }, (_, index) => {
    const at = Math.floor((index + 0.5) * (words.length / ISSUES));
    const quote = words.slice(at, at + 3).join(' ');
    return {
      quote,
      type: types[index % types.length],
      severity: 'minor',
      suggestion: `${quote}!`,
      explanation: '',
    };
  });
}

function library() {
  const parts = paragraphs();
  const text = parts.join('\n\n');
  const now = Date.now();
  const createdAt = new Date(now).toISOString();
  return {
    format: 'writer.library',
    version: 2,
    savedAt: createdAt,
    activity: {},
    documents: [
      {
        id: 'long',
        title: 'A long draft',
        exam: 'ielts_academic',
        task: 'task2',
        prompt: '',
        content: parts.map((part) => `<p>${part}</p>`).join(''),
        notes: '',
        target: 250,
        timerMinutes: 0,
        timeSpent: 0,
        words: WORDS,
        createdAt: now,
        updatedAt: now,
        assessments: [
          {
            id: 'a1',
            clientRef: 'r1',
            createdAt,
            mode: 'full',
            exam: 'ielts_academic',
            task: 'task2',
            feedbackLanguage: 'en',
            text,
            wordCount: WORDS,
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
              criteria: [],
              word_count: { count: WORDS, minimum: 250, ok: true },
              issues: issues(text),
              rewrites: [],
              next_steps: [],
              band_up: null,
              created_at: createdAt,
            },
          },
        ],
        pending: null,
      },
    ],
  };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const worst = (values) => Math.max(...values);

const dataDir = scratchDir('ihw-bench-editor-');
writeFileSync(join(dataDir, 'writer-library.json'), JSON.stringify(library()));
const app = await launchApp({ dataDir });
const { session } = app;
try {
  await session.waitFor(
    `return document.querySelector('.sidebar') && !document.getElementById('splash')`,
    { timeout: 30000 },
  );
  await session.execute(`document.querySelector('.nav-item:nth-child(2)').click(); return null`);
  await session.waitFor(`return document.querySelector('.draft-open')`);
  await session.execute(`document.querySelector('.draft-open').click(); return null`);
  await session.waitFor(`return document.querySelector('.editor-surface')?.childElementCount > 0`);
  await session.execute(`document.querySelectorAll('.panel-tab-button')[2].click(); return null`);
  await session.waitFor(`return CSS.highlights.size >= 7`);
  const marked = await session.execute(
    `return [...CSS.highlights.values()].reduce((sum, h) => sum + h.size, 0)`,
  );
  await session.execute(`
    window.__costs = { recount: [], highlights: [] };
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (entry.name === 'writer:recount') __costs.recount.push(entry.duration);
        if (entry.name === 'writer:highlights') __costs.highlights.push(entry.duration);
      }
    }).observe({ type: 'measure' });
    const middle = document.querySelectorAll('.editor-surface > p')[25].firstChild;
    document.querySelector('.editor-surface').focus();
    getSelection().collapse(middle, 40);
    return null`);
  const keystrokes = Number(keystrokesText);
  for (let key = 0; key < keystrokes; key += 1) {
    const value = key % 6 === 5 ? ' ' : 'abcdefgh'[key % 8];
    await session.call('POST', '/actions', {
      actions: [
        {
          type: 'key',
          id: 'keyboard',
          actions: [
            { type: 'keyDown', value },
            { type: 'keyUp', value },
          ],
        },
      ],
    });
    await sleep(BETWEEN_KEYS_MS);
  }
  const { recount, highlights } = await session.execute(`return __costs`);
  const words = await session.execute(
    `return document.querySelector('.words-pill .tabular').textContent`,
  );
  const format = (values) =>
    `median ${median(values).toFixed(2)} ms, worst ${worst(values).toFixed(2)} ms (${values.length} measures)`;
  console.log(`editor keystroke on ${words} words with ${marked} marked corrections`);
  console.log(
    `  recount:           ${format(recount)}; target median < ${RECOUNT_TARGET_MS} ms: ${median(recount) < RECOUNT_TARGET_MS ? 'met' : 'NOT met'}`,
  );
  console.log(`  highlight refresh: ${format(highlights)}`);
  console.log(`  (the web view's performance clock counts whole milliseconds)`);
} finally {
  await app.close();
  rmSync(dataDir, { recursive: true, force: true });
}
