// Process start to the page's writer:interactive mark, against the minimal WebKitGTK page's
// process start to its first script, alternating runs, medians compared.
import { execFileSync, spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';

const [build, runsText = '7'] = process.argv.slice(2);
process.env.INKHARBOR_EXE = `${build}/inkharbor-writer`;
const { launchApp } = await import('../../tests/e2e/harness/app.mjs');

const ticks = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
// The moment a process started, in milliseconds since the epoch (to the kernel's tick). Its
// start is counted on the same clock as /proc/uptime, so the age is exact even on machines
// whose boot time drifts against the wall clock.
function startedAt(pid) {
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  const uptime = Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]);
  const ageMs = (uptime - Number(fields[19]) / ticks) * 1000;
  return Date.now() - ageMs;
}

async function appRun() {
  const app = await launchApp();
  try {
    const [pid] = execFileSync('pgrep', ['-n', '-f', 'inkharbor-writer --automation'], { encoding: 'utf8' }).split('\n');
    const interactive = await app.session.waitFor(
      `const mark = performance.getEntriesByName('writer:interactive')[0];
       return mark ? performance.timeOrigin + mark.startTime : null;`,
      { timeout: 30000 },
    );
    return interactive - startedAt(pid);
  } finally {
    await app.close();
  }
}

function minimalRun() {
  return new Promise((resolve, reject) => {
    const child = spawn(`${build}/bench/minimal-webkit`, ['--print-ready'], { stdio: ['ignore', 'pipe', 'ignore'] });
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const match = /ready (\d+)/.exec(out);
      if (match) {
        const started = startedAt(child.pid);
        child.kill();
        resolve(Number(match[1]) - started);
      }
    });
    child.on('error', reject);
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const app = [];
const minimal = [];
for (let run = 0; run < Number(runsText); run++) {
  minimal.push(await minimalRun());
  app.push(await appRun());
}
const a = median(app);
const m = median(minimal);
console.log(`start to interactive: app ${a.toFixed(0)} ms, minimal WebKitGTK page ${m.toFixed(0)} ms (medians of ${runsText})`);
console.log(`interactive ratio: ${(a / m).toFixed(2)}x (target at most 1.50x)`);
