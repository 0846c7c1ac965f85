// Drives the host's native save and open dialogs as a user would, with the keyboard through
// xdotool, in a home of the test's own whose Documents folder is where those dialogs start.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { scratchDir } from './app.mjs';
import { sleep } from './page.mjs';

/**
 * A data directory and a home of its own whose Documents folder is where the dialogs start, so
 * the save dialog's suggested name lands in a folder the test reads. Launch the app with
 * `env: { HOME: world.home }`.
 */
export function scratchWorld(prefix = 'ihw-dialogs-') {
  const dataDir = scratchDir(prefix);
  const home = join(dataDir, 'home');
  const documents = join(home, 'Documents');
  mkdirSync(documents, { recursive: true });
  const config = join(dataDir, 'xdg-config');
  mkdirSync(config, { recursive: true });
  writeFileSync(join(config, 'user-dirs.dirs'), 'XDG_DOCUMENTS_DIR="$HOME/Documents"\n');
  return {
    dataDir,
    home,
    documents,
    exportFolder: join(documents, 'Inkharbor Writer'),
  };
}

/** Runs xdotool and answers its output. */
export function xdotool(...args) {
  return execFileSync('xdotool', args, {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'ignore'],
  });
}

// Waits for the dialog with this title and gives it the keyboard; GTK needs a moment after
// mapping before it reads keys into the right widget.
export async function focusDialog(title) {
  xdotool('search', '--sync', '--onlyvisible', '--name', `^${title}$`, 'windowfocus', '--sync');
  await sleep(700);
}

export async function keys(...names) {
  xdotool('key', '--delay', '60', ...names);
  await sleep(200);
}

export async function typeText(text) {
  xdotool('type', '--delay', '30', text);
  await sleep(200);
}

/** Waits until the file is there and passes `check`, and answers its bytes. */
export async function fileWhen(path, check = () => true, timeout = 15000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    if (existsSync(path)) {
      const bytes = readFileSync(path);
      if (check(bytes)) return bytes;
    }
    if (Date.now() > deadline) throw new Error(`${path} never appeared as expected`);
    await sleep(50);
  }
}

export const pdfText = (path) =>
  execFileSync('pdftotext', ['-layout', path, '-'], { encoding: 'utf8' });
