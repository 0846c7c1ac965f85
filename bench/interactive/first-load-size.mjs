// Prints the JavaScript and CSS the start document loads before its first render, compressed
// with brotli as the executable stores them: the entry module with every module it imports
// statically, and the stylesheets the document links.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync } from 'node:zlib';

const dist = process.argv[2];
const html = readFileSync(join(dist, 'index.html'), 'utf8');
const compressedSize = (path) => brotliCompressSync(readFileSync(join(dist, path))).length;

const scripts = [...html.matchAll(/<script[^>]*type="module"[^>]*src="\/([^"]+)"/g)].map((m) => m[1]);
const styles = [...html.matchAll(/<link[^>]*rel="stylesheet"[^>]*href="\/([^"]+)"/g)].map((m) => m[1]);

const seen = new Set();
const pending = [...scripts];
while (pending.length) {
  const path = pending.pop();
  if (seen.has(path)) continue;
  seen.add(path);
  const code = readFileSync(join(dist, path), 'utf8');
  const directory = path.slice(0, path.lastIndexOf('/') + 1);
  // Static imports only: `import ... from "./x.js"` and `import "./x.js"`, not `import("./x.js")`.
  for (const match of code.matchAll(/(?:\bfrom|\bimport)\s*["'](\.\/[^"']+)["']/g)) {
    pending.push(directory + match[1].slice(2));
  }
}
const kb = (bytes) => (bytes / 1024).toFixed(1);
const js = [...seen].reduce((sum, path) => sum + compressedSize(path), 0);
const css = styles.reduce((sum, path) => sum + compressedSize(path), 0);
console.log(`first-load JavaScript: ${kb(js)} KB brotli in ${seen.size} modules (target under 80 KB)`);
console.log(`first-load CSS: ${kb(css)} KB brotli in ${styles.length} stylesheets`);
