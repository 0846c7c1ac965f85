// Runs the tests once with the default reporter on standard output and, when a path is given
// (first argument or VITEST_JSON), the JSON report written to that file for the CI summary.
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const requested = process.argv[2] ?? process.env.VITEST_JSON;
// npm runs scripts from the package folder; a relative path means the caller's folder.
const callerFolder = process.env.INIT_CWD ?? process.cwd();
const vitest = createRequire(import.meta.url).resolve('vitest/vitest.mjs');

const args = [vitest, 'run', '--reporter=default'];
if (requested) {
  args.push('--reporter=json', `--outputFile.json=${resolve(callerFolder, requested)}`);
}

const run = spawnSync(process.execPath, args, { stdio: 'inherit' });
process.exit(run.status ?? 1);
