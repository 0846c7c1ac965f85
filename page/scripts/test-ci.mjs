// Runs the tests once with the default reporter on standard output and, when a path is given
// (first argument or VITEST_JSON), the JSON report written to that file for the CI summary.
import { spawnSync } from 'node:child_process';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const requested = process.argv[2] ?? process.env.VITEST_JSON;
// Under `npm run` the script starts in the package folder, so a relative path is taken from the
// folder npm was called in; run directly, it is taken from the current folder.
const underNpm = process.env.npm_lifecycle_event === 'test:ci' && process.env.INIT_CWD;
const callerFolder = underNpm ? process.env.INIT_CWD : process.cwd();
// The package does not export its command file, so it is found beside this project's scripts.
const vitest = fileURLToPath(new URL('../node_modules/vitest/vitest.mjs', import.meta.url));

const args = [vitest, 'run', '--reporter=default'];
if (requested) {
  args.push('--reporter=json', `--outputFile.json=${resolve(callerFolder, requested)}`);
}

const run = spawnSync(process.execPath, args, { stdio: 'inherit' });
process.exit(run.status ?? 1);
