// Runs the web-platform-tests URL data (wpt/urltestdata.json) through the host's URL parser:
// every case that parses without a base URL must fail where the data says it fails, and
// otherwise give every part the data expects.  Usage: node wpt-urltestdata.mjs <url_parse_tool>

import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const parts = ['href', 'protocol', 'username', 'password', 'host', 'hostname', 'port',
  'pathname', 'search', 'hash'];

const data = JSON.parse(
  readFileSync(join(dirname(fileURLToPath(import.meta.url)), 'wpt', 'urltestdata.json'), 'utf8'),
);
const cases = data.filter((entry) => typeof entry === 'object' && entry.base === null);

const run = spawnSync(process.argv[2], {
  input: `${cases.map((c) => JSON.stringify(c.input)).join('\n')}\n`,
  maxBuffer: 64 * 1024 * 1024,
});
if (run.status !== 0) {
  console.error(`url_parse_tool failed: ${run.stderr}`);
  process.exit(1);
}
const ours = run.stdout.toString('utf8').trimEnd().split('\n').map((line) => JSON.parse(line));

let mismatches = 0;
cases.forEach((expected, index) => {
  const actual = ours[index];
  const differing = expected.failure
    ? actual === null ? [] : ['failure']
    : actual === null ? ['href'] : parts.filter((part) => expected[part] !== actual[part]);
  if (differing.length === 0) return;
  mismatches += 1;
  console.error(`input ${JSON.stringify(expected.input)}: ${differing.join(', ')}`);
  console.error(`  expected: ${expected.failure ? 'failure' : JSON.stringify(expected.href)}`);
  console.error(`  ours:     ${JSON.stringify(actual)}`);
});

console.log(`${cases.length} cases without a base URL, ${mismatches} mismatches`);
process.exit(mismatches === 0 && cases.length > 0 ? 0 : 1);
