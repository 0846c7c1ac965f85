// Academic Task 1 in the real window: a session from the question bank draws its bar chart in
// the question card, legible in both themes, with its text version reachable by keyboard; the
// manuscript PDF prints the chart as vectors; and a writer's own small table becomes a line graph
// that is stored with the draft. Looked at in Uzbek (the default) and in English, and checked by
// axe.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { injectAxe } from './harness/axe.mjs';
import { fileWhen, focusDialog, keys, pdfText, scratchWorld } from './harness/native-dialogs.mjs';
import {
  clickButton,
  inEnglish,
  libraryWhen,
  run,
  shellReady,
  sleep,
  toastShown,
} from './harness/page.mjs';
import { screenshot, screenshotDir } from './harness/screen.mjs';

const SETTLE_MS = 1200;
const TAB = '\uE004';
const SHIFT = '\uE008';
const ENTER = '\uE007';
const ESCAPE = '\uE00C';
const TITLE = 'Internet at home';
const CHART_TITLE = 'Households with internet access, 2000–2020';
// The light theme's first three series colours, which the printed page uses too.
const SERIES = ['#a85a27', '#3f6f96', '#b7791f'];

/**
 * The critical and serious violations axe finds inside `scope`, as rule and selector. The scan
 * keeps to what these tests build; the screens around it have their own scans.
 */
async function seriousViolations(session, scope) {
  await session.waitFor(`return document.querySelector(${JSON.stringify(scope)})`);
  await injectAxe(session);
  const answer = await session.executeAsync(`
    const results = await window.axe.run(document.querySelector(${JSON.stringify(scope)}), {
      resultTypes: ['violations'],
    });
    return results.violations
      .filter((violation) => violation.impact === 'critical' || violation.impact === 'serious')
      .flatMap((violation) => violation.nodes.map((node) => violation.id + ': ' + node.target.join(' ')));`);
  if (answer.error) throw new Error(`axe did not run: ${answer.error}`);
  return answer.value;
}

/**
 * How the figure inside `scope` reads against its frame: the lowest contrast of any of its
 * texts, and of any of its series colours, with the names of the series colours it uses.
 */
function figureContrast(session, scope) {
  return run(
    session,
    `
    const channels = (text) => text.match(/[\\d.]+/g).slice(0, 3).map(Number);
    const luminance = (rgb) => {
      const [r, g, b] = rgb.map((c) => {
        const s = c / 255;
        return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const contrast = (a, b) => {
      const [x, y] = [luminance(channels(a)), luminance(channels(b))].sort((p, q) => q - p);
      return (x + 0.05) / (y + 0.05);
    };
    const root = document.querySelector(${JSON.stringify(scope)});
    const frame = getComputedStyle(root.querySelector('.visual-frame')).backgroundColor;
    const svg = root.querySelector('svg.visual-figure');
    const texts = [...svg.querySelectorAll('text')].map((t) => contrast(getComputedStyle(t).fill, frame));
    const seriesShapes = [...svg.querySelectorAll('rect, path, circle')].filter((shape) =>
      shape.getAttribute('style').includes('--viz-series'));
    const series = seriesShapes.map((shape) => contrast(getComputedStyle(shape).fill, frame));
    return {
      text: Math.min(...texts),
      series: Math.min(...series),
      inks: [...new Set(seriesShapes.map((shape) => shape.getAttribute('style').match(/--viz-(series\\d)/)[1]))],
      frame,
    };`,
  );
}

// The editor has no sidebar and so no theme button: the theme is set where the button sets it.
// Buttons ease into the new theme's colours, so the colours are read once every transition is
// over; a loaded machine may take longer than the transition's own time to finish it.
async function setTheme(session, theme) {
  await run(session, `document.documentElement.dataset.theme = '${theme}'; return null`);
  await session.waitFor(
    `return document.getAnimations().every((animation) => !(animation instanceof CSSTransition))`,
  );
}

/** Leaves the editor for the home screen, where the sidebar is. */
async function goHome(session) {
  await run(session, `document.querySelector('.editor-home')?.click(); return null`);
  await shellReady(session);
}

/** Opens the only draft of this title from the drafts screen. */
async function openDraft(session) {
  await run(session, `document.querySelector('.nav-item:nth-child(2)').click(); return null`);
  await session.waitFor(`return document.querySelector('.draft-row .draft-open')`);
  await run(session, `document.querySelector('.draft-row .draft-open').click(); return null`);
  await session.waitFor(`return document.querySelector('.question-card')`);
}

/** Presses Tab until the focus is on an element matching `selector`; answers how many it took. */
async function tabTo(session, selector, most = 8) {
  for (let presses = 1; presses <= most; presses++) {
    await session.pressChord([TAB]);
    if (await run(session, `return document.activeElement.matches(${JSON.stringify(selector)})`)) {
      return presses;
    }
  }
  throw new Error(`Tab never reached ${selector}`);
}

/** Opens the setup dialog at the question step of IELTS Academic Task 1. */
async function openAcademicTask1(session) {
  await run(session, `document.querySelector('.sidebar-new').click(); return null`);
  await session.waitFor(`return document.querySelector('.setup-dialog .setup-exams')`);
  await run(session, `document.querySelectorAll('.setup-exam')[0].click(); return null`);
  await session.waitFor(`return document.querySelector('.setup-format')`);
  await run(session, `document.querySelectorAll('.setup-format')[0].click(); return null`);
  await session.waitFor(`return document.activeElement?.id === 'setup-title'`);
}

const questionCardFigure = (session) =>
  run(
    session,
    `return document.querySelector('.question-card svg.visual-figure')?.getAttribute('aria-label')`,
  );

describe('an Academic Task 1 question with its visual', () => {
  let app;
  let world;
  before(async () => {
    world = scratchWorld('ihw-visuals-');
    app = await launchApp({ dataDir: world.dataDir, env: { HOME: world.home } });
    await shellReady(app.session);
  });
  after(async () => app?.close());

  it('starts a session on a bar chart from the bank, in Uzbek', async () => {
    const { session, dataDir } = app;
    await openAcademicTask1(session);
    await session.sendKeys(await session.find('#setup-title'), TITLE);
    await clickButton(session, 'Ustunli diagramma', '.setup-kinds');
    await session.waitFor(
      `return document.querySelector('.setup-dialog svg.visual-figure')?.getAttribute('aria-label') === 'Ustunli diagramma: ${CHART_TITLE}'`,
    );
    const question = await run(session, `return document.querySelector('#setup-question').value`);
    assert.match(question, /^The chart below shows the percentage of households/);
    assert.doesNotMatch(question, /\d+%/, 'the figures are in the chart, not in the question');
    assert.equal(
      await run(session, `return document.querySelector('.setup-question-about').textContent`),
      'Ustunli diagramma · TexnologiyaHali yozmagansiz',
    );
    assert.deepEqual(await seriousViolations(session, '.setup-dialog'), []);
    await sleep(SETTLE_MS);
    screenshot('visuals-uz-setup');

    await run(session, `document.querySelector('.setup-foot .btn.spark').click(); return null`);
    await session.waitFor(`return document.querySelector('.question-card svg.visual-figure')`);
    assert.equal(await questionCardFigure(session), `Ustunli diagramma: ${CHART_TITLE}`);
    const library = await libraryWhen(dataDir, (text) => text.documents?.length === 1);
    const [saved] = library.documents;
    assert.equal(saved.prompt, question);
    assert.equal(saved.visual.kind, 'bar');
    assert.deepEqual(saved.visual.categories, ['Uzbekistan', 'Kazakhstan', 'Turkey']);
  });

  it('draws the chart legibly in both themes', async () => {
    const { session } = app;
    const seen = {};
    for (const theme of ['light', 'dark']) {
      await setTheme(session, theme);
      const figure = await figureContrast(session, '.question-card');
      assert.deepEqual(figure.inks, ['series0', 'series1', 'series2'], 'one colour a year');
      assert.ok(figure.text >= 4.5, `${theme}: text contrast ${figure.text.toFixed(2)}`);
      assert.ok(figure.series >= 3, `${theme}: series contrast ${figure.series.toFixed(2)}`);
      seen[theme] = figure.frame;
      assert.deepEqual(await seriousViolations(session, '.question-card'), []);
      await sleep(SETTLE_MS);
      screenshot(`visuals-uz-editor-${theme}`);
    }
    assert.notEqual(seen.light, seen.dark, 'the frame follows the theme');
    await setTheme(session, 'light');
  });

  it('reaches the chart’s text version and the enlarged chart by keyboard', async () => {
    const { session } = app;
    await run(
      session,
      `document.querySelector('.question-card .question-toggle').focus(); return null`,
    );
    await tabTo(session, '.question-card .visual-text-toggle');
    await session.pressChord([ENTER]);
    await session.waitFor(`return document.querySelector('.question-card .visual-text table')`);
    assert.deepEqual(
      await run(
        session,
        `const table = document.querySelector('.question-card .visual-text table');
         return [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent.trim()));`,
      ),
      [
        ['', '2000', '2010', '2020'],
        ['Uzbekistan', '2%', '21%', '76%'],
        ['Kazakhstan', '3%', '31%', '86%'],
        ['Turkey', '7%', '42%', '90%'],
      ],
    );
    assert.equal(
      await run(session, `return document.activeElement.getAttribute('aria-expanded')`),
      'true',
    );
    assert.deepEqual(await seriousViolations(session, '.question-card .visual-text'), []);
    await sleep(SETTLE_MS);
    screenshot('visuals-uz-text-version');

    await session.pressChord([SHIFT, TAB]);
    assert.equal(
      await run(session, `return document.activeElement.textContent`),
      'Kattalashtirish',
    );
    await session.pressChord([ENTER]);
    await session.waitFor(`return document.querySelector('.visual-dialog svg.visual-figure')`);
    assert.deepEqual(await seriousViolations(session, '.visual-dialog'), []);
    await sleep(SETTLE_MS);
    screenshot('visuals-uz-enlarged');
    await session.pressChord([ESCAPE]);
    await session.waitFor(`return !document.querySelector('.visual-dialog')`);
    assert.equal(
      await run(session, `return document.activeElement.textContent`),
      'Kattalashtirish',
    );
  });

  it('shows the same chart in English, in both themes', async () => {
    const { session } = app;
    await goHome(session);
    await inEnglish(session);
    await openDraft(session);
    await session.waitFor(
      `return document.querySelector('.question-card svg.visual-figure')?.getAttribute('aria-label') === 'Bar chart: ${CHART_TITLE}'`,
    );
    for (const theme of ['light', 'dark']) {
      await setTheme(session, theme);
      assert.deepEqual(await seriousViolations(session, '.question-card'), []);
      await sleep(SETTLE_MS);
      screenshot(`visuals-en-editor-${theme}`);
    }
    await setTheme(session, 'light');
  });

  it('prints the chart as vectors in the manuscript PDF', async () => {
    const { session } = app;
    await goHome(session);
    await run(session, `document.querySelector('.nav-item:nth-child(2)').click(); return null`);
    await session.waitFor(`
      const row = document.querySelector('.draft-row');
      if (!row) return false;
      row.querySelector('.menu-anchor button').click();
      return true;`);
    await clickButton(session, 'Export…', '.menu');
    await session.waitFor(`return document.querySelector('.export-dialog [data-format="pdf"]')`);
    await run(session, `document.querySelector('[data-format="pdf"]').click(); return null`);
    await focusDialog('Export a copy');
    await keys('Return');
    const path = join(world.exportFolder, `${TITLE}.pdf`);
    await fileWhen(path, (bytes) => bytes.length > 0);
    await toastShown(session, `Saved: ${TITLE}.pdf`);

    const text = pdfText(path);
    for (const label of [CHART_TITLE, 'Uzbekistan', 'Kazakhstan', 'Turkey', '2010']) {
      assert.ok(text.includes(label), `the PDF prints “${label}” as text`);
    }
    const images = execFileSync('pdfimages', ['-list', path], { encoding: 'utf8' });
    assert.equal(images.trim().split('\n').length, 2, `no picture in the PDF:\n${images}`);

    const picture = join(screenshotDir, 'visuals-en-manuscript-pdf');
    execFileSync('pdftoppm', [
      '-r',
      '80',
      '-f',
      '1',
      '-l',
      '1',
      '-png',
      '-singlefile',
      path,
      picture,
    ]);
    const histogram = execFileSync(
      'convert',
      [`${picture}.png`, '-depth', '8', '-format', '%c', 'histogram:info:-'],
      { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 },
    );
    for (const colour of SERIES) {
      assert.ok(pixelsNear(histogram, colour) > 300, `the bars of ${colour} are on the page`);
    }
  });

  it('draws the writer’s own table as a line graph and keeps it with the draft', async () => {
    const { session, dataDir } = app;
    await openAcademicTask1(session);
    await session.sendKeys(await session.find('#setup-title'), 'Cinema tickets');
    await clickButton(session, 'Use your own data', '.setup-dialog');
    await session.waitFor(`return document.querySelector('.chart-draft-dialog')`);
    // An empty grid is refused, and what stands in the way is said where a screen reader hears it.
    await clickButton(session, 'Use this chart', '.chart-draft-dialog');
    const problems = await session.waitFor(
      `return document.querySelector('.chart-draft-dialog [role="alert"] li') && document.querySelector('.chart-draft-dialog [role="alert"]').innerText`,
    );
    assert.match(problems, /Give the chart a title\./);
    assert.match(problems, /Row 1, column 1: the figure is missing\./);
    const field = async (label) => session.find(`.chart-draft-dialog input[aria-label="${label}"]`);
    await session.sendKeys(
      await session.find('.chart-draft-dialog .chart-draft-field input'),
      'Cinema tickets sold in one city',
    );
    await session.sendKeys(await session.find('.chart-draft-units input'), 'thousands');
    const grid = [
      ['2022', '120', '40'],
      ['2023', '135,5', '52'],
      ['2024', '150', '61'],
    ];
    for (const [name, column] of [
      ['Adults', 1],
      ['Children', 2],
    ]) {
      await session.sendKeys(await field(`Name of column ${column}`), name);
    }
    for (const [row, [name, ...figures]] of grid.entries()) {
      await session.sendKeys(await field(`Name of row ${row + 1}`), name);
      for (const [column, figure] of figures.entries()) {
        await session.sendKeys(await field(`Row ${row + 1}, column ${column + 1}`), figure);
      }
    }
    await clickButton(session, 'Line graph', '.chart-draft-dialog .segmented');
    await session.waitFor(
      `return document.querySelector('.chart-draft-dialog svg.visual-figure')?.getAttribute('aria-label') === 'Line graph: Cinema tickets sold in one city'`,
    );
    assert.deepEqual(await seriousViolations(session, '.chart-draft-dialog'), []);
    await sleep(SETTLE_MS);
    screenshot('visuals-en-own-chart');
    await clickButton(session, 'Use this chart', '.chart-draft-dialog');
    await session.waitFor(`return !document.querySelector('.chart-draft-dialog')`);
    assert.equal(
      await run(session, `return document.querySelector('#setup-question').value`),
      'The graph below shows cinema tickets sold in one city. Summarise the information by selecting and reporting the main features, and make comparisons where relevant.',
    );
    await sleep(SETTLE_MS);
    screenshot('visuals-en-own-setup');

    await run(session, `document.querySelector('.setup-foot .btn.spark').click(); return null`);
    await session.waitFor(
      `return document.querySelector('.question-card svg.visual-figure')?.getAttribute('aria-label') === 'Line graph: Cinema tickets sold in one city'`,
    );
    const lines = await run(
      session,
      `return [...document.querySelectorAll('.question-card svg.visual-figure path')]
         .filter((path) => getComputedStyle(path).fill === 'none').length`,
    );
    assert.ok(lines >= 2, `one line a series, ${lines} drawn`);
    const library = await libraryWhen(dataDir, (text) => text.documents?.length === 2);
    const own = library.documents.find((document) => document.title === 'Cinema tickets');
    assert.deepEqual(own.visual, {
      kind: 'line',
      title: 'Cinema tickets sold in one city',
      units: 'thousands',
      categories: ['2022', '2023', '2024'],
      series: [
        { name: 'Adults', values: [120, 135.5, 150] },
        { name: 'Children', values: [40, 52, 61] },
      ],
    });
    await sleep(SETTLE_MS);
    screenshot('visuals-en-own-editor');
  });
});

/** How many pixels of an ImageMagick histogram lie within a small distance of `hex`. */
function pixelsNear(histogram, hex) {
  const target = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
  let count = 0;
  for (const line of histogram.split('\n')) {
    const match = line.match(/^\s*(\d+):\s*\(\s*(\d+),\s*(\d+),\s*(\d+)/);
    if (!match) continue;
    const [pixels, ...rgb] = match.slice(1).map(Number);
    if (rgb.every((value, at) => Math.abs(value - target[at]) <= 12)) count += pixels;
  }
  return count;
}
