// Writes a library text of exactly the given size in bytes, made of documents with essay-like
// text, for the library benchmark.  Usage: node make_library.mjs OUT_FILE SIZE
import { writeFileSync } from 'node:fs';

const [out, sizeText] = process.argv.slice(2);
const size = Number(sizeText);
const words = ('the student writes an essay about cities transport education health and the ' +
  'environment while the examiner reads every paragraph carefully').split(' ');
let seed = 7;
const nextWord = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return words[seed % words.length];
};

const documents = [];
const library = { version: 2, documents, activity: {} };
let estimate = 0;
while (estimate < size) {
  const body = Array.from({ length: 400 }, nextWord).join(' ');
  documents.push({ id: `doc-${documents.length}`, title: `Essay ${documents.length}`,
    html: `<p>${body}</p>`, updatedAt: 1741950000000 + documents.length });
  estimate += body.length + 120;
}
let text = JSON.stringify(library);
while (Buffer.byteLength(text) > size) {
  documents.pop();
  text = JSON.stringify(library);
}
// Pad the last title so the text has exactly the requested size.
documents[documents.length - 1].title += ' '.repeat(size - Buffer.byteLength(text));
text = JSON.stringify(library);
if (Buffer.byteLength(text) !== size) throw new Error('size mismatch');
writeFileSync(out, text);
