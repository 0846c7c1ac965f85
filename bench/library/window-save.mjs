// Times a 25 MiB library save as the page makes it in the real window: from the page's call of
// library_save through the bridge, the host's reading of the message and the store, to the
// answer back in the page; against writing the same bytes with `dd conv=fsync` and moving them
// into place with `mv` in the same data folder (target: at most 1.3 times that).
//
// Usage: node window-save.mjs BUILD_DIR LIBRARY_TEXT_FILE RUNS (under a display)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const [build, libraryFile, runsText = '15'] = process.argv.slice(2);
const runs = Number(runsText);
process.env.INKHARBOR_EXE = `${build}/inkharbor-writer`;
const { launchApp } = await import('../../tests/e2e/harness/app.mjs');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function floorSave(dataDir) {
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const started = process.hrtime.bigint();
    execFileSync('dd', [
      `if=${libraryFile}`,
      `of=${join(dataDir, 'floor.tmp')}`,
      'bs=1M',
      'conv=fsync',
      'status=none',
    ]);
    execFileSync('mv', [join(dataDir, 'floor.tmp'), join(dataDir, 'floor.json')]);
    times.push(Number(process.hrtime.bigint() - started) / 1e6);
  }
  return median(times);
}

const text = readFileSync(libraryFile, 'utf8');
const app = await launchApp();
try {
  const { session } = app;
  await session.waitFor(
    `return document.querySelector('.sidebar') && !document.getElementById('splash')`,
    {
      timeout: 30000,
    },
  );
  // Each save carries 25 MiB through the bridge; leave the runs more than WebDriver's default.
  await session.call('POST', '/timeouts', { script: 600000 });
  await session.execute(`window.__libraryText = arguments[0]; return null`, text);
  const answer = await session.executeAsync(
    `const times = [];
     for (let run = 0; run < ${runs}; run += 1) {
       const started = performance.now();
       await __inkharborHost.invoke('library_save', { contents: __libraryText });
       times.push(performance.now() - started);
     }
     return times;`,
  );
  if (answer.error) throw new Error(`the page's save failed: ${answer.error}`);
  const saved = readFileSync(join(app.dataDir, 'writer-library.json'), 'utf8');
  if (saved !== text) throw new Error('the library file does not hold the text the page saved');
  const windowMs = median(answer.value);
  const floorMs = floorSave(app.dataDir);
  console.log(
    `library_save from the page: ${windowMs.toFixed(2)} ms   dd conv=fsync + mv: ${floorMs.toFixed(2)} ms   ` +
      `ratio ${(windowMs / floorMs).toFixed(2)} (target <= 1.30)`,
  );
} finally {
  await app.close();
}
