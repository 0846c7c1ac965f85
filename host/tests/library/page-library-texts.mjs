// Makes library texts with the page's own `libraryToText` and writes, one per line, the
// message the page's bridge posts to the host to save each of them, preceded by the answer the
// host must give: "saved", or "library_invalid" for a text spoiled on purpose, which node's
// JSON.parse (an exact reader of the JSON grammar) refuses too.
//
// Usage: node page-library-texts.mjs PAGE_DIR COUNT [SEED]

import { join, resolve } from 'node:path';

const [pageDirArgument, countText, seedText] = process.argv.slice(2);
const pageDir = resolve(pageDirArgument);
const count = Number(countText);
let seed = Number(seedText ?? 20250314) >>> 0;

const { runnerImport } = await import(join(pageDir, 'node_modules/vite/dist/node/index.js'));
const { module: libraryText } = await runnerImport(join(pageDir, 'documents/library-text.ts'), {
  root: pageDir,
  configFile: false,
  logLevel: 'silent',
});

// A small seeded generator (mulberry32), so that a failure can be run again exactly.
function random() {
  seed = (seed + 0x6d2b79f5) >>> 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const below = (n) => Math.floor(random() * n);
const pick = (list) => list[below(list.length)];
const times = (n, make) => Array.from({ length: n }, make);

// Pieces of text a library really holds, and the awkward ones: halves of surrogate pairs in
// either order, controls, quotes, backslashes, the line and paragraph separators, BOM, U+FFFF.
const pieces = [
  'essay', ' ', 'The city ', 'don\u2019t', 'o\u2018zbek', 'ma\u2019lumot', 'Москва', 'ёлочки',
  '\ud83d\ude00', '\ud83d', '\ude00', '\udc00\ud800', '\ud800\ud800\udc00', '"', '\\', '\\u',
  '/', '\n', '\r\n', '\t', '\u0000', '\u0001', '\u001f', '\u007f', '\u2028', '\u2029',
  '\ufeff', '\uffff', '<p>', '</p>', '<br>', '&amp;', '\u00a0', '\u0301',
];
const text = () => times(below(12), () => pick(pieces)).join('');

const numbers = [
  0, -0, 1, -1, 0.1, 1e21, 1e-7, 5e-324, -5e-324, Number.MAX_VALUE, -Number.MAX_VALUE,
  Number.MAX_SAFE_INTEGER + 2, 2 ** 64, 1e308 * 10, Number.NaN, -Infinity, 1741950000000,
];
const number = () => (random() < 0.5 ? pick(numbers) : (random() - 0.5) * 10 ** below(40));

// Any JSON-able value, as a stored assessment or a pending request may hold one.
function anyValue(depth) {
  switch (depth > 3 ? below(4) : below(6)) {
    case 0:
      return text();
    case 1:
      return number();
    case 2:
      return pick([true, false, null]);
    case 3:
      return text().length;
    case 4:
      return times(below(4), () => anyValue(depth + 1));
    default:
      return Object.fromEntries(times(below(4), () => [text(), anyValue(depth + 1)]));
  }
}

function documentRecord() {
  const record = {
    id: text() || 'draft',
    title: text(),
    exam: pick(['ielts_academic', 'cefr', 'free', text()]),
    task: pick(['task1', 'task2', 'essay', text()]),
    prompt: text(),
    content: times(below(5), () => `<p>${text()}</p>`).join(''),
    notes: text(),
    target: number(),
    timerMinutes: number(),
    timeSpent: number(),
    words: number(),
    createdAt: number(),
    updatedAt: number(),
  };
  if (random() < 0.3) record.templateId = text();
  if (random() < 0.3) record.filePath = `/home/${text()}.writer`;
  record.assessments = times(below(3), () => anyValue(1));
  record.pending = random() < 0.5 ? null : anyValue(0);
  if (random() < 0.3) record.checks = Object.fromEntries(times(3, () => [text(), random() < 0.5]));
  return record;
}

function library() {
  const activity = Object.fromEntries(times(below(5), () => [text(), number()]));
  return { documents: times(below(6), documentRecord), activity };
}

// Half of the texts go once through the page's reading as well, as a library does that was
// loaded at start and saved again.
function pageText() {
  const made = libraryText.libraryToText(library(), below(2 ** 31) * 1000);
  if (random() < 0.5) return made;
  const reading = libraryText.libraryFromText(made);
  return reading.ok ? libraryText.libraryToText(reading.library) : made;
}

// One to three changes of single ASCII characters, which keep the text well-formed UTF-16.
function spoiled(source) {
  let result = source;
  for (let changes = 1 + below(3); changes > 0; changes -= 1) {
    const at = below(result.length + 1);
    if (at < result.length && result.charCodeAt(at) >= 0x80) continue;
    const insert = pick([...'{}[],:"\\ -+.0123456789eEtrufalsn\t\u0001']);
    const kind = below(3);
    if (kind === 0) result = result.slice(0, at) + result.slice(at + 1);
    else if (kind === 1) result = result.slice(0, at) + insert + result.slice(at);
    else result = result.slice(0, at) + insert + result.slice(at + 1);
  }
  return result;
}

function isJson(candidate) {
  try {
    JSON.parse(candidate);
    return true;
  } catch {
    return false;
  }
}

const lines = [];
for (let i = 0; i < count; i += 1) {
  const made = pageText();
  const contents = random() < 0.5 ? made : spoiled(made);
  const answer = isJson(contents) ? 'saved' : 'library_invalid';
  // Exactly as the page's bridge writes a command for the host.
  const message = JSON.stringify({ kind: 'command', name: 'library_save', args: { contents } });
  lines.push(`${answer} ${message}`);
}
process.stdout.write(`${lines.join('\n')}\n`);
