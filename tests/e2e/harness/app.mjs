// Launches the real executable under WebKitWebDriver with a data directory of its own, and
// tears everything down afterwards.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Session, request, startDriver } from './webdriver.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');

export const executablePath =
  process.env.INKHARBOR_EXE ?? join(repository, 'build', 'inkharbor-writer');

export function scratchDir(prefix = 'ihw-e2e-') {
  return mkdtempSync(join(tmpdir(), prefix));
}

// Options: dataDir (a fresh one by default), args (extra command-line arguments), env, binary
// (what the driver starts instead of the executable, such as a script that runs it).
export async function launchApp({ dataDir, args = [], env = {}, binary = executablePath } = {}) {
  const ownDataDir = !dataDir;
  const dir = dataDir ?? scratchDir();
  const driver = await startDriver({
    ...process.env,
    // Without a session bus, a GTK program that finds the accessibility bridge installed starts
    // one of its own on the display; the tests that do not read the accessibility tree need
    // neither the bridge nor that bus.
    NO_AT_BRIDGE: '1',
    INKHARBOR_WRITER_DIR: dir,
    XDG_DATA_HOME: join(dir, 'xdg-data'),
    XDG_CONFIG_HOME: join(dir, 'xdg-config'),
    // A centre address from the shell that runs the tests must not reach the app.
    INKHARBOR_CENTRE_ADDRESS: '',
    ...env,
  });
  const launchedAt = Date.now();
  let created;
  try {
    created = await request(driver.base, 'POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': { binary, args: ['--automation', ...args] },
        },
      },
    });
  } catch (error) {
    driver.process.kill('SIGKILL');
    throw new Error(`${error.message}\n${driver.stderr()}`);
  }
  const session = new Session(driver.base, created.sessionId);
  return {
    session,
    dataDir: dir,
    launchedAt,
    async close() {
      try {
        await session.call('DELETE', '');
      } catch {
        // The window may already be gone.
      }
      driver.process.kill('SIGTERM');
      await new Promise((done) => {
        if (driver.process.exitCode !== null) done();
        else driver.process.once('exit', done);
      });
      if (ownDataDir) rmSync(dir, { recursive: true, force: true });
    },
  };
}
