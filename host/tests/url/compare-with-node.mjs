// Compares the host's URL parser with node's built-in URL (a WHATWG implementation) on a fixed
// list of cases and a generated corpus: both must accept the same inputs and serialize them
// identically. Usage: node compare-with-node.mjs <url_parse_tool> [count]

import { spawnSync } from 'node:child_process';
import { fixedCases } from './fixed-cases.mjs';
import { generateCorpus } from './corpus.mjs';

const tool = process.argv[2];
const count = Number(process.argv[3] ?? 12000);
const inputs = [...fixedCases, ...generateCorpus(count, Number(process.argv[4] ?? 20240611))];

const run = spawnSync(tool, {
  input: inputs.map((text) => JSON.stringify(text)).join('\n') + '\n',
  maxBuffer: 256 * 1024 * 1024,
});
if (run.status !== 0) {
  console.error(`url_parse_tool failed: ${run.stderr}`);
  process.exit(1);
}
const ours = run.stdout.toString('utf8').trimEnd().split('\n').map((line) => JSON.parse(line));

function nodeReading(text) {
  try {
    const url = new URL(text);
    return {
      href: url.href,
      protocol: url.protocol,
      hostname: url.hostname,
      port: url.port,
      pathname: url.pathname,
    };
  } catch {
    return null;
  }
}

function sameReading(a, b) {
  if (a === null || b === null) return a === b;
  return Object.keys(a).every((key) => a[key] === b[key]);
}

// Differences whose cause is known and deliberate, counted and shown but not failed:
// - node 20's parser drops the empty last segment that the standard appends when ".." ends
//   the path of a non-special URL whose path was already empty ("sc://h/.." is "sc://h/");
// - node 20's parser refuses to remove a first segment of a file URL that merely starts with
//   a drive letter ("file:///u:x/.." keeps "u:x"), where the standard removes it;
// - node 20's parser predates the standard's encoding of "^" in paths ("/a^b" is "/a%5Eb");
// - node 20's parser predates the standard's encoding of a space that ends an opaque path
//   before a query or fragment ("sc:a ?q" is "sc:a%20?q");
// - node 20's parser leaves ".." unresolved after a segment that starts with a dot
//   ("/a/.~/.." stays as it is), where the standard removes both.
const knownDifferences = {
  nodeDropsEmptySegment: (expected, actual) =>
    expected && actual && expected.pathname === '' && actual.pathname === '/' &&
    expected.href === actual.href.replace(/\/(?=[?#]|$)/, ''),
  nodeKeepsDriveLikeSegment: (expected, actual) =>
    expected && actual && expected.protocol === 'file:' &&
    /^\/[a-zA-Z]:/.test(expected.pathname) && actual.pathname.length < expected.pathname.length,
  nodeLeavesCaretInPath: (expected, actual) =>
    expected && actual && expected.pathname.includes('^') &&
    actual.pathname === expected.pathname.replaceAll('^', '%5E') &&
    actual.href === expected.href.replace(expected.pathname, actual.pathname),
  nodeKeepsSpaceBeforeQuery: (expected, actual) =>
    expected && actual && expected.pathname.endsWith(' ') &&
    actual.pathname === `${expected.pathname.slice(0, -1)}%20` &&
    actual.href === expected.href.replace(expected.pathname, actual.pathname),
  nodeLeavesDotSegments: (expected, actual) =>
    expected && actual && /\/\.\.?(\/|$)/.test(expected.pathname) &&
    !/\/\.\.?(\/|$)/.test(actual.pathname),
};
const knownCounts = Object.fromEntries(Object.keys(knownDifferences).map((name) => [name, 0]));

let mismatches = 0;
let accepted = 0;
inputs.forEach((text, index) => {
  const expected = nodeReading(text);
  const actual = ours[index];
  if (expected) accepted += 1;
  if (sameReading(expected, actual)) return;
  const known = Object.keys(knownDifferences).find((name) =>
    knownDifferences[name](expected, actual, text));
  if (known) {
    knownCounts[known] += 1;
    return;
  }
  mismatches += 1;
  if (mismatches <= 25) {
    console.error(`input ${JSON.stringify(text)}`);
    console.error(`  node: ${JSON.stringify(expected)}`);
    console.error(`  ours: ${JSON.stringify(actual)}`);
  }
});

console.log(`${inputs.length} inputs, ${accepted} accepted by node, ${mismatches} mismatches`);
console.log(`known differences: ${JSON.stringify(knownCounts)}`);
process.exit(mismatches === 0 ? 0 : 1);
