// Looks at the real screen of the Xvfb display: screenshots with ImageMagick and the window's
// state with xdotool.
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const screenshotDir =
  process.env.INKHARBOR_SCREENSHOTS ?? join(repository, 'build', 'screenshots');

export function screenshot(name) {
  mkdirSync(screenshotDir, { recursive: true });
  const path = join(screenshotDir, `${name}.png`);
  execFileSync('import', ['-window', 'root', path]);
  return path;
}

// The web view's own picture, for screens reached right after a change: the window's picture on
// the display trails the page by seconds on a busy machine.
export async function viewScreenshot(session, name) {
  mkdirSync(screenshotDir, { recursive: true });
  writeFileSync(join(screenshotDir, `${name}.png`), await session.screenshotPng());
}

// Ids of the visible windows whose title is exactly the given name.
export function visibleWindows(title = 'Inkharbor Writer') {
  try {
    const out = execFileSync('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`], {
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    return out.split('\n').filter(Boolean);
  } catch {
    return [];
  }
}
