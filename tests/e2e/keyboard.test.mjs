// The whole way through by keyboard alone, with real key presses in the Uzbek interface: from
// home through the setup of a session, writing, the document menu, assessing against the
// practice centre and the report, and back home. At every step the test says where the focus
// is, and after every key it checks that the focus never fell to the page's body nor slipped
// behind an open dialog.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { startCentre } from './harness/centre.mjs';
import { run, shellReady, sleep } from './harness/page.mjs';

const TAB = '\uE004';
const SHIFT = '\uE008';
const CTRL = '\uE009';
const ENTER = '\uE007';
const ESCAPE = '\uE00C';
const ARROW_RIGHT = '\uE014';
const ARROW_DOWN = '\uE015';

// An essay of more than the 75 words Task 2 needs before it can be sent, with slips the centre
// marks as corrections.
const ESSAY =
  'Many people believes that cars should leave the centres of big cities. ' +
  'In my opinion this idea have clear benefits for our health and for the streets. ' +
  'Firstly, the air becomes more cleaner when fewer cars drive through the narrow streets every day. ' +
  'Secondly, people walk more, and the small shops near the centre gain new customers. ' +
  'However, some workers need a car to reach their jobs, so the city must offer good buses and trains. ' +
  'To conclude, a centre without cars is a calmer place to live for everyone who lives there.';

/** Where the focus is, described well enough to say what went wrong. */
const FOCUS = `
  const active = document.activeElement;
  const dialogs = [...document.querySelectorAll('.dialog[role="dialog"]')];
  const top = dialogs[dialogs.length - 1] ?? null;
  return {
    body: !active || active === document.body,
    tag: active?.tagName.toLowerCase(),
    classes: active?.className?.baseVal ?? active?.className ?? '',
    role: active?.getAttribute('role'),
    name: active?.getAttribute('aria-label') ?? active?.textContent.trim().slice(0, 60),
    dialogOpen: top !== null,
    inTopDialog: top !== null && top.contains(active),
  };`;

describe('the keyboard alone', () => {
  let app;
  let centre;
  before(async () => {
    centre = await startCentre();
    app = await launchApp();
    await shellReady(app.session);
    // The centre's address is a setting of its own; the walk starts with it already chosen.
    await app.session.execute(
      `localStorage.setItem('writer.prefs.v2', JSON.stringify({ centreAddress: arguments[0], reducedMotion: true }));
       location.replace('inkharbor://app/?nosplash');
       return null`,
      centre.address,
    );
    await sleep(300);
    await shellReady(app.session);
  });
  after(async () => {
    await app?.close();
    await centre?.stop();
  });

  const session = () => app.session;
  const focus = () => run(session(), FOCUS);
  const focusIs = (selector) =>
    run(session(), `return document.activeElement?.matches(${JSON.stringify(selector)}) ?? false`);

  /** Presses keys together, then checks that the focus is still somewhere sensible. */
  async function press(...keys) {
    await session().pressChord(keys);
    await sleep(60);
    const where = await focus();
    if (where.body) {
      await sleep(1000);
      const later = await focus();
      assert.fail(
        `after ${JSON.stringify(keys)} the focus fell to the body (a second later: ${JSON.stringify(later)})`,
      );
    }
    if (where.dialogOpen) {
      assert.equal(where.inTopDialog, true, `the focus left the dialog: ${JSON.stringify(where)}`);
    }
    return where;
  }

  /** Presses Tab (or Shift+Tab) until the focused element matches `selector`. */
  async function tabTo(selector, { back = false, most = 60 } = {}) {
    for (let count = 0; count < most; count++) {
      if (await focusIs(selector)) return;
      await press(...(back ? [SHIFT, TAB] : [TAB]));
    }
    assert.fail(
      `${most} presses of Tab never reached ${selector}: ${JSON.stringify(await focus())}`,
    );
  }

  /** Waits until the focused element matches `selector`, as after a screen has arrived. */
  async function focusArrives(selector) {
    try {
      await session().waitFor(
        `return document.activeElement?.matches(${JSON.stringify(selector)}) ?? false`,
      );
    } catch {
      assert.fail(`the focus never reached ${selector}: ${JSON.stringify(await focus())}`);
    }
  }

  /** Walks round an open dialog both ways, checking that the focus never leaves it. */
  async function circleDialog(steps) {
    for (let count = 0; count < steps; count++) await press(TAB);
    for (let count = 0; count < steps; count++) await press(SHIFT, TAB);
  }

  it('starts on the heading of home', async () => {
    await focusArrives('h1[data-screen-start]');
  });

  it('sets up a session in the dialog, which keeps the focus inside both ways', async () => {
    await tabTo('.welcome-card .btn.spark');
    await press(ENTER);
    await focusArrives('.setup-dialog .setup-exam[aria-pressed="true"]');
    // The page behind the dialog cannot be reached, however far Tab goes in either direction.
    await circleDialog(14);
    assert.equal(await run(session(), `return document.getElementById('root').inert`), true);
    await tabTo('.setup-exam[aria-pressed="true"]', { back: true });
    await press(ENTER);
    await focusArrives('.setup-dialog .setup-format[aria-pressed="true"]');
    // The first format is the visual report; the next one is the essay.
    await press(TAB);
    assert.equal(await focusIs('.setup-format[aria-pressed="false"]'), true);
    await press(ENTER);
    await focusArrives('#setup-title');
    await session().typeText('Cars in the centre');
    await tabTo('.setup-foot .btn.spark');
    await press(ENTER);
    await focusArrives('.editor-surface');
    assert.equal(await run(session(), `return document.getElementById('root').inert`), false);
  });

  it('writes, keeps Tab for a wide space, and leaves the text by Escape and Tab', async () => {
    await session().typeText(ESSAY);
    await press(TAB);
    assert.equal(await focusIs('.editor-surface'), true, 'Tab stayed in the text');
    await session().waitFor(
      `return document.querySelector('.editor-surface').textContent.includes('everyone who lives there.\u2003')`,
    );
    // Shift+Tab leaves backwards, towards the question and the toolbar; Tab comes back.
    await press(SHIFT, TAB);
    assert.equal(await focusIs('.editor-stage *:not(.editor-surface)'), true);
    await tabTo('.editor-surface');
    // Escape, then Tab: on past the text, to the status bar and the side panel's tabs.
    await press(ESCAPE);
    await press(TAB);
    assert.equal(
      await run(
        session(),
        `const surface = document.querySelector('.editor-surface');
         return Boolean(surface.compareDocumentPosition(document.activeElement) & Node.DOCUMENT_POSITION_FOLLOWING);`,
      ),
      true,
      'the focus moved on past the text',
    );
    await tabTo('[role="tab"]');
    assert.equal(await focusIs('[role="tab"][aria-selected="true"][tabindex="0"]'), true);
    await press(ARROW_RIGHT);
    assert.equal(await focusIs('#panel-tab-notes[aria-selected="true"]'), true);
    assert.equal(
      await run(
        session(),
        `return document.querySelector('[role="tabpanel"]').getAttribute('aria-labelledby')`,
      ),
      'panel-tab-notes',
    );
    // One Tab stop for the tabs: the next Tab leaves the tab list for the panel's close button.
    await press(TAB);
    assert.equal(await focusIs('.panel-close'), true);
  });

  it('opens the document menu and the export dialog, and comes back to the menu', async () => {
    await tabTo('.editor-header [aria-haspopup="menu"]', { back: true, most: 80 });
    await press(ENTER);
    await focusArrives('.menu .menu-item');
    await press(ARROW_DOWN);
    assert.match((await focus()).name, /Eksport/);
    await press(ENTER);
    await session().waitFor(`return document.querySelector('.dialog .export-row')`);
    await circleDialog(8);
    await press(ESCAPE);
    await focusArrives('.editor-header [aria-haspopup="menu"]');
  });

  it('assesses against the centre, and the report that opens takes the focus', async () => {
    await press(CTRL, ENTER);
    await focusArrives('.assess-dialog *');
    await tabTo('.assess-start');
    await press(ENTER);
    await session().waitFor(`return document.querySelector('.report-headline')`, {
      timeout: 30000,
    });
    await focusArrives('.report-headline');
    await session().waitFor(
      `return document.querySelector('.toast-stack').textContent.includes('Hisobotingiz tayyor')`,
    );
  });

  it('chooses a correction in the report and applies it, keeping the focus on the button', async () => {
    await tabTo('.essay-text .mark');
    await press(ENTER);
    await tabTo('.issue-detail .issue-apply');
    await press(ENTER);
    await session().waitFor(
      `return document.activeElement?.matches('.issue-apply[aria-disabled="true"]') ?? false`,
    );
  });

  it('goes back to the draft and home, each time at the start of the screen', async () => {
    await tabTo('.report-top-bar .icon-btn', { back: true, most: 80 });
    await press(ENTER);
    await focusArrives('.editor-surface');
    await tabTo('.editor-home', { back: true, most: 80 });
    await press(ENTER);
    await focusArrives('h1[data-screen-start]');
  });
});
