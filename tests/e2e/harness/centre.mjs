// Starts the practice centre for window tests that need a real assessment service.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { executablePath } from './app.mjs';

// The practice centre is built beside the app, or named by the environment.
const centrePath =
  process.env.INKHARBOR_CENTRE_EXE ?? join(dirname(executablePath), 'inkharbor-practice-centre');

/**
 * Starts the practice centre on a free port and resolves once it listens. `submissions()` gives
 * the lines it has logged so far, one per submission, naming its members in the order they came.
 */
export function startCentre(args = []) {
  const child = spawn(centrePath, ['--port', '0', ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  const port = new Promise((resolve, reject) => {
    child.stdout.on('data', (chunk) => {
      output += chunk;
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(output);
      if (found) resolve(Number(found[1]));
    });
    child.stderr.on('data', (chunk) => (output += chunk));
    child.once('exit', (code) => reject(new Error(`the centre stopped (${code}): ${output}`)));
  });
  return port.then((listening) => ({
    address: `127.0.0.1:${listening}`,
    submissions: () => output.split('\n').filter((line) => line.startsWith('submission ')),
    async stop() {
      if (child.exitCode !== null) return;
      child.kill('SIGTERM');
      await new Promise((done) => child.once('exit', done));
    },
  }));
}
