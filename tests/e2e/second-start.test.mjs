// A second start on a data folder that a window already has open, where the session bus cannot
// hand it over (here there is none): it says so in a message and on standard error, ends with
// status 1 once the message is closed, and leaves the open window's library as it was.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { executablePath, launchApp, scratchDir } from './harness/app.mjs';
import { LIBRARY, libraryWhen, shellReady, sleep, until } from './harness/page.mjs';
import { screenshot } from './harness/screen.mjs';

// The visible windows of one process.
function windowsOf(pid) {
  try {
    return execFileSync('xdotool', ['search', '--onlyvisible', '--pid', String(pid)], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'ignore'],
    })
      .split('\n')
      .filter(Boolean);
  } catch {
    return [];
  }
}

describe('a second start on a data folder that is already open, without a session bus', () => {
  let app;
  let dataDir;
  before(async () => {
    dataDir = scratchDir();
    app = await launchApp({ dataDir });
    await shellReady(app.session);
  });
  after(async () => app?.close());

  it('shows the message, exits with 1 and leaves the library alone', async () => {
    const { session } = app;
    await session.execute(`document.querySelector('.welcome-actions .btn.secondary').click()`);
    await libraryWhen(dataDir, (text) => text.documents?.length === 1);
    const libraryBefore = readFileSync(join(dataDir, LIBRARY));

    const second = spawn(executablePath, [], {
      env: {
        ...process.env,
        INKHARBOR_WRITER_DIR: dataDir,
        XDG_DATA_HOME: join(dataDir, 'xdg-data'),
        XDG_CONFIG_HOME: join(dataDir, 'xdg-config'),
        DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(dataDir, 'no-bus')}`,
      },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    let stderr = '';
    second.stderr.on('data', (chunk) => (stderr += chunk));
    const exited = new Promise((done) => second.once('exit', (code) => done(code)));

    assert.ok(await until(() => windowsOf(second.pid).length > 0, 20000), 'a message appears');
    await sleep(500);
    screenshot('second-start-already-open');
    assert.equal(stderr, `Inkharbor Writer is already open with this data folder: ${dataDir}\n`);

    const [message] = windowsOf(second.pid);
    execFileSync('xdotool', ['windowactivate', '--sync', message]);
    execFileSync('xdotool', ['key', '--clearmodifiers', 'Return']);
    assert.equal(await exited, 1);

    assert.deepEqual(readFileSync(join(dataDir, LIBRARY)), libraryBefore);
    const seenByTheFirst = await session.executeAsync(
      `return await __inkharborHost.invoke('library_load')`,
    );
    assert.deepEqual(seenByTheFirst, { value: libraryBefore.toString('utf8') });
  });
});
