// The page's own text functions, bundled with a generator of a library, so the benchmark runs
// exactly the code the page runs, in node and in the window's engine alike.
import {
  countDocumentWords,
  countWords,
} from "../../page/documents/count-words";
import { libraryFromText } from "../../page/documents/library-text";
import { plainText } from "../../page/documents/plain-text";

export { countDocumentWords, countWords, libraryFromText, plainText };

const WORDS = (
  "the student writes an essay about cities transport education health and the environment " +
  "while examiner reads every paragraph carefully however governments should invest more " +
  "money in public services because citizens depend on them daily"
).split(" ");
// A few words outside ASCII, as a student's drafts hold: Uzbek letters, Russian, curly quotes.
const RARE = [
  "oʻquvchi",
  "gʻoya",
  "сочинение",
  "don’t",
  "well-known",
  "e.g.",
  "2024",
];

/** A library text of at least `size` bytes of UTF-8, made of essays with ordinary markup. */
export function makeLibraryText(size: number): string {
  let seed = 7;
  const next = (): number => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed;
  };
  const word = (): string =>
    next() % 23 === 0
      ? RARE[next() % RARE.length]
      : WORDS[next() % WORDS.length];
  const paragraph = (): string => {
    const parts: string[] = [];
    for (let index = 0; index < 80; index += 1) {
      const text = word();
      const style = next() % 40;
      parts.push(
        style === 0
          ? `<strong>${text}</strong>`
          : style === 1
            ? `<em>${text}</em>`
            : text,
      );
    }
    return `<p>${parts.join(" ")}. Cities &amp; towns&nbsp;grow.</p>`;
  };
  const documents: object[] = [];
  let bytes = 0;
  while (bytes < size) {
    const content =
      Array.from({ length: 5 }, paragraph).join("") + "<p><br></p>";
    const at = 1765000000000 + documents.length;
    const document = {
      id: `doc-${documents.length}`,
      title: `Essay ${documents.length}`,
      exam: "ielts-academic",
      task: "task2",
      prompt: "",
      content,
      notes: "",
      target: 250,
      timerMinutes: 40,
      timeSpent: 0,
      words: 0,
      createdAt: at,
      updatedAt: at,
      assessments: [],
      pending: null,
    };
    documents.push(document);
    bytes += JSON.stringify(document).length + 1;
  }
  return JSON.stringify({
    format: "writer.library",
    version: 2,
    documents,
    activity: {},
  });
}

/** Counts the words of every document as the plain text's words: plain text, then words. */
export function countPlainTextWords(contents: readonly string[]): number {
  let total = 0;
  for (const content of contents) total += countWords(plainText(content));
  return total;
}

/** Counts the words of every document the way the page does on save. */
export function countLibraryWords(contents: readonly string[]): number {
  let total = 0;
  for (const content of contents) total += countDocumentWords(content);
  return total;
}

/**
 * Makes a new copy of every plain text: the least that building plain text must do, since it
 * answers a new string. A string is copied by joining its two halves.
 */
export function copyEachText(texts: readonly string[]): number {
  let total = 0;
  for (const text of texts) {
    const half = text.length >> 1;
    total += [text.slice(0, half), text.slice(half)].join("").length;
  }
  return total;
}

/** The documents' markup, read once from the library text outside any timing. */
export function contentsOf(text: string): string[] {
  return (
    JSON.parse(text) as { documents: { content: string }[] }
  ).documents.map((d) => d.content);
}

function median(values: number[]): number {
  return [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
}

export interface EngineTimes {
  readonly plainCountMs: number;
  readonly documentCountMs: number;
  readonly copyMs: number;
  readonly readMs: number;
  readonly parseMs: number;
  readonly words: number;
  readonly documents: number;
  readonly bytes: number;
}

/**
 * The median of `runs` timings of `work`, after one run that is not timed. Each measurement
 * runs as its own series, so that the garbage one leaves is not collected on another's clock,
 * and the engine has compiled the code before the clock starts, as it has in a page that has
 * been counting for a while.
 */
function timeSeries<T>(runs: number, work: () => T): { ms: number; result: T } {
  let result = work();
  const times: number[] = [];
  for (let run = 0; run < runs; run += 1) {
    const start = performance.now();
    result = work();
    times.push(performance.now() - start);
  }
  return { ms: median(times), result };
}

/**
 * Medians of `runs` timings of counting every document (as plain text's words, and as the page
 * counts a document), of copying every document's plain text once, of reading the library
 * text, and of JSON.parse alone on the same text (the floor of reading it).
 */
export function timeEngine(size: number, runs: number): EngineTimes {
  const text = makeLibraryText(size);
  const contents = contentsOf(text);
  // Counting the page's way allocates next to nothing, so it goes first, before the other
  // series leave their garbage to be collected.
  const documentCount = timeSeries(runs, () => countLibraryWords(contents));
  const plainCount = timeSeries(runs, () => countPlainTextWords(contents));
  if (plainCount.result !== documentCount.result)
    throw new Error("the two ways of counting disagree");
  const texts = contents.map(plainText);
  const copy = timeSeries(runs, () => copyEachText(texts));
  const read = timeSeries(runs, () => libraryFromText(text));
  if (!read.result.ok) throw new Error("the generated library did not read");
  const parse = timeSeries(runs, () => JSON.parse(text));
  return {
    plainCountMs: plainCount.ms,
    documentCountMs: documentCount.ms,
    copyMs: copy.ms,
    readMs: read.ms,
    parseMs: parse.ms,
    words: plainCount.result,
    documents: read.result.library.documents.length,
    bytes: text.length,
  };
}
