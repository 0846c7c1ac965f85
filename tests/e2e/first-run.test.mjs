// A newcomer's first run, started the way the run command starts the app: beside the practice
// centre, whose address the app takes while none is set. The example essay is assessed without
// a visit to Settings; a learner's essay comes back with marks on whole words only, and "Apply to
// my draft" changes exactly the marked words.
import assert from 'node:assert/strict';
import { rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, it } from 'node:test';
import { executablePath, launchApp, scratchDir } from './harness/app.mjs';
import { viewScreenshot } from './harness/screen.mjs';
import { clickButton, inEnglish, libraryWhen, run, sleep } from './harness/page.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const besideCentre = join(repository, 'scripts', 'with-practice-centre');

// Typical slips of Russian and Uzbek speakers, among many words that hold "a", "an" and "is"
// inside them, so a quote found as plain text could land inside a longer word.
const LEARNER_ESSAY = [
  'Nowadays many people is using internet for a education. I am agree that this way of study ' +
    'give a opportunity to learn at home, and it is a important change for an university too.',
  'Most of students depends from their parents. If the government give more money, a ' +
    'universities can became cheaper and a education will be avaliable for everyone. Thats why ' +
    'I think that a online lessons are an useful thing, and they need a help of good teachers.',
];

// The driver starts this instead of the app: the run command's starter with the app behind it,
// on a free port so that a centre already running on the usual one does not matter.
function runCommandStarter(dir) {
  const path = join(dir, 'start-beside-centre');
  writeFileSync(
    path,
    `#!/bin/sh\nINKHARBOR_CENTRE_PORT=0 exec '${besideCentre}' '${executablePath}' "$@"\n`,
    { mode: 0o755 },
  );
  return path;
}

async function assessInFull(session) {
  await session.waitFor(`
    const button = document.querySelector('.editor-assess');
    if (button) button.click();
    return Boolean(button);`);
  await session.waitFor(`return document.querySelector('.assess-dialog .assess-start')`);
  await clickButton(session, 'Assess', '.assess-foot');
  await session.waitFor(
    `return document.querySelector('.report-screen .report-hero') && !document.querySelector('.assess-dialog')`,
    { timeout: 45000 },
  );
}

const WORD = /[\p{L}\p{N}]/u;

function occurrences(text, quote) {
  const places = [];
  for (let at = text.indexOf(quote); at !== -1; at = text.indexOf(quote, at + 1)) places.push(at);
  return places;
}

// Whether the stretch starts and ends at word edges wherever the quote's own edge is a letter.
function onWholeWords(text, at, quote) {
  const startsInside = WORD.test(quote[0]) && WORD.test(text[at - 1] ?? '');
  const endsInside = WORD.test(quote.at(-1)) && WORD.test(text[at + quote.length] ?? '');
  return !startsInside && !endsInside;
}

// Where the text of paragraph `index` begins in markup made of plain paragraphs.
function paragraphStart(markup, index) {
  let at = -1;
  for (let count = 0; count <= index; count += 1) at = markup.indexOf('<p>', at + 1);
  return at + '<p>'.length;
}

describe('the first run, started by the run command', () => {
  let app;
  let starterDir;
  before(async () => {
    starterDir = scratchDir('ihw-starter-');
    app = await launchApp({ binary: runCommandStarter(starterDir) });
    await inEnglish(app.session);
  });
  after(async () => {
    await app?.close();
    rmSync(starterDir, { recursive: true, force: true });
  });

  it('assesses the example essay without a visit to Settings', async () => {
    const { session, dataDir } = app;
    const address = await run(
      session,
      `return JSON.parse(localStorage.getItem('writer.prefs.v2') ?? '{}').centreAddress ?? null`,
    );
    assert.match(address, /^http:\/\/127\.0\.0\.1:\d+$/);
    await clickButton(session, 'Open an example essay', '.welcome-card');
    await assessInFull(session);
    const library = await libraryWhen(dataDir, (l) => l.documents?.[0]?.assessments.length === 1);
    assert.equal(typeof library.documents[0].assessments[0].result.overall.score, 'number');
    assert.equal(
      await run(session, `return Boolean(document.getElementById('settings-centre'))`),
      false,
    );
    await sleep(1500);
    await viewScreenshot(session, 'first-run-report');
  });

  it('marks only whole words in a learner’s essay and applies exactly the marked words', async () => {
    const { session, dataDir } = app;
    await session.click(await session.find('.report-top-bar .icon-btn'));
    await session.waitFor(`return document.querySelector('.editor-surface p')`);
    await run(
      session,
      `const surface = document.querySelector('.editor-surface'); surface.focus();
       getSelection().selectAllChildren(surface); return null`,
    );
    await session.sendKeys(await session.find('.editor-surface'), LEARNER_ESSAY.join('\uE007'));
    await libraryWhen(dataDir, (l) => l.documents[0].content.includes('useful thing'));
    await assessInFull(session);
    const library = await libraryWhen(dataDir, (l) => l.documents[0].assessments.length === 2);
    const [newest] = library.documents[0].assessments;
    assert.ok(newest.text.includes('avaliable'), 'the learner essay was assessed');

    // Each mark on screen: its paragraph, and where it starts in that paragraph's text.
    const marks = await run(
      session,
      `const paragraphs = [...document.querySelectorAll('.essay-text p')];
       return [...document.querySelectorAll('.essay-text .mark')].map((mark) => {
         const paragraph = mark.closest('p');
         const range = document.createRange();
         range.selectNodeContents(paragraph);
         range.setEnd(mark, 0);
         return { issue: Number(mark.dataset.issue), text: mark.textContent,
                  paragraph: paragraphs.indexOf(paragraph), paragraphText: paragraph.textContent,
                  at: range.toString().length };
       })`,
    );
    assert.ok(marks.length > 0, 'the report marks corrections');
    for (const mark of marks) {
      assert.ok(
        onWholeWords(mark.paragraphText, mark.at, mark.text),
        `"${mark.text}" is marked inside a word in "${mark.paragraphText}"`,
      );
    }

    // The correction to apply: preferably one whose quote also stands inside a longer word.
    const { issues } = newest.result;
    const applicable = marks.filter(({ issue }) => {
      const { quote, suggestion } = issues[issue];
      return suggestion !== '' && suggestion !== quote;
    });
    assert.ok(applicable.length > 0, 'some mark has a correction');
    const alsoInsideWords = (mark) =>
      occurrences(newest.text, mark.text).some((at) => !onWholeWords(newest.text, at, mark.text));
    const chosen = applicable.find(alsoInsideWords) ?? applicable[0];
    const { quote, suggestion } = issues[chosen.issue];
    const before = library.documents[0].content;
    await session.click(await session.find(`.essay-text .mark[data-issue="${chosen.issue}"]`));
    await session.waitFor(`return document.querySelector('.issue-detail .issue-apply')`);
    await session.click(await session.find('.issue-detail .issue-apply'));
    const changed = await libraryWhen(dataDir, (l) => l.documents[0].content !== before);
    const at = paragraphStart(before, chosen.paragraph) + chosen.at;
    const expected = before.slice(0, at) + suggestion + before.slice(at + quote.length);
    assert.equal(before.slice(at, at + quote.length), quote);
    assert.equal(changed.documents[0].content, expected);
    await sleep(1500);
    await viewScreenshot(session, 'first-run-applied');
  });
});
