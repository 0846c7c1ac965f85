// What a screen reader meets, read through AT-SPI from the web view's accessibility tree on a
// session bus of the test's own: the screen's heading takes the focus at home and on the report,
// and the writing surface is an editable, multi-line text named by what is written ("Insho", an
// essay, in the Uzbek interface), described by its question, with the focus in it.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { promisify } from 'node:util';
import { launchApp, scratchDir } from './harness/app.mjs';
import { accessibilityLibrary } from './harness/a11y-library.mjs';
import { xdotool } from './harness/native-dialogs.mjs';
import { LIBRARY, run, shellReady, sleep } from './harness/page.mjs';
import { visibleWindows } from './harness/screen.mjs';

const readTree = join(import.meta.dirname, 'harness', 'find-editable.py');
const QUESTION = 'Some people think cars should be banned from city centres. Do you agree?';

const runProgram = promisify(execFile);

/**
 * A private session bus and the accessibility bus it starts, so the tree read here belongs to
 * this test's window alone, whatever else runs on the machine or the display. The app and the
 * reader are both pointed at that accessibility bus.
 */
async function startAccessibilityBus() {
  const bus = spawn('dbus-daemon', ['--session', '--print-address=1', '--nofork'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const address = await new Promise((resolve, reject) => {
    bus.stdout.once('data', (chunk) => resolve(String(chunk).trim()));
    bus.once('exit', (code) => reject(new Error(`dbus-daemon stopped (${code})`)));
  });
  const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: address };
  const ask = async (...args) =>
    (await runProgram('dbus-send', ['--session', '--print-reply=literal', ...args], { env }))
      .stdout;
  const a11y = (
    await ask('--dest=org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus.GetAddress')
  ).trim();
  const launcher = Number(
    /uint32 (\d+)/.exec(
      await ask(
        '--dest=org.freedesktop.DBus',
        '/org/freedesktop/DBus',
        'org.freedesktop.DBus.GetConnectionUnixProcessID',
        'string:org.a11y.Bus',
      ),
    )[1],
  );
  return {
    env: { DBUS_SESSION_BUS_ADDRESS: address, AT_SPI_BUS_ADDRESS: a11y, NO_AT_BRIDGE: '0' },
    stop() {
      // The accessibility bus's launcher was started for this test; it takes its bus with it.
      process.kill(launcher, 'SIGTERM');
      bus.kill();
    },
  };
}

describe('the accessibility tree a screen reader reads', () => {
  let bus;
  let app;
  // The system's Python, which has the AT-SPI bindings, whatever python the PATH prefers.
  const readOnce = async () => {
    const { stdout } = await runProgram('/usr/bin/python3', [readTree, 'inkharbor-writer'], {
      env: { ...process.env, ...bus.env },
      timeout: 60000,
    });
    return JSON.parse(stdout);
  };
  // The tree follows the page a moment later; it is read again until it says what is expected.
  const treeWhen = async (check, what) => {
    let tree;
    for (let attempt = 0; attempt < 20; attempt++) {
      tree = await readOnce();
      if (check(tree)) return tree;
      await sleep(500);
    }
    assert.fail(`${what}; the tree said ${JSON.stringify(tree)}`);
  };

  before(async () => {
    bus = await startAccessibilityBus();
    const dataDir = scratchDir();
    writeFileSync(join(dataDir, LIBRARY), accessibilityLibrary());
    app = await launchApp({ dataDir, env: bus.env });
    await shellReady(app.session);
    // A window that opens just as another test's window closes is not always made the active
    // one by the window manager, and a web view in an inactive window marks nothing as focused.
    // Activating it is what a user's click on the window would do.
    for (const window of visibleWindows()) xdotool('windowactivate', '--sync', window);
  });
  after(async () => {
    await app?.close();
    bus?.stop();
  });

  it('starts at home on the screen’s heading', async () => {
    const greeting = await run(app.session, `return document.querySelector('h1').textContent`);
    const tree = await treeWhen(
      (read) => read.focused?.role === 'heading',
      'the home heading should have the focus',
    );
    assert.deepEqual(tree.applications.includes('inkharbor-writer'), true);
    assert.equal(tree.focused.name, greeting);
  });

  it('finds the surface as an editable text named by what is written, with the focus', async () => {
    await run(app.session, `document.querySelector('.nav-item:nth-child(2)').click(); return null`);
    await app.session.waitFor(`return document.querySelector('.draft-row[data-doc-id="essay"]')`);
    await run(
      app.session,
      `document.querySelector('.draft-row[data-doc-id="essay"] .draft-open').click(); return null`,
    );
    const tree = await treeWhen(
      (read) => read.focused?.name === 'Insho',
      'the essay’s text should have the focus',
    );
    const surface = tree.editable.find((text) => text.name === 'Insho');
    assert.deepEqual(
      { ...surface, description: surface.description.startsWith(QUESTION) },
      {
        role: 'entry',
        name: 'Insho',
        description: true,
        editable: true,
        focused: true,
        multiline: true,
      },
    );
    // The title field is named by what it holds, not by its placeholder.
    assert.ok(tree.editable.some((text) => text.name === 'Qoralama sarlavhasi'));
  });

  it('moves to the report’s heading when the report opens', async () => {
    await run(
      app.session,
      `document.querySelector('.editor-header .menu-anchor > button').click(); return null`,
    );
    await app.session.waitFor(`
      const item = document.querySelector('.menu .menu-item');
      if (item) item.click();
      return Boolean(item);`);
    await app.session.waitFor(`return document.querySelector('.report-headline')`);
    const headline = await run(
      app.session,
      `return document.querySelector('.report-headline').textContent`,
    );
    const tree = await treeWhen(
      (read) => read.focused?.role === 'heading' && read.focused.name === headline,
      'the report’s heading should have the focus',
    );
    assert.equal(tree.focused.name, headline);
  });
});
