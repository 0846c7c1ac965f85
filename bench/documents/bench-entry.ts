// The page's own text functions, bundled with a generator of a library, so the benchmark runs
// exactly the code the page runs, in node and in the window's engine alike.
import { countWords } from "../../page/documents/count-words";
import { libraryFromText } from "../../page/documents/library-text";
import { plainText } from "../../page/documents/plain-text";

export { countWords, libraryFromText, plainText };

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

/** Counts the words of every document the way the page does on save: plain text, then words. */
export function countLibraryWords(contents: readonly string[]): number {
  let total = 0;
  for (const content of contents) total += countWords(plainText(content));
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
  readonly countMs: number;
  readonly readMs: number;
  readonly parseMs: number;
  readonly words: number;
  readonly documents: number;
  readonly bytes: number;
}

/**
 * Medians of `runs` timings of counting every document, of reading the library text, and of
 * JSON.parse alone on the same text (the floor of reading it).
 */
export function timeEngine(size: number, runs: number): EngineTimes {
  const text = makeLibraryText(size);
  const contents = contentsOf(text);
  const count: number[] = [];
  const read: number[] = [];
  const parse: number[] = [];
  let words = 0;
  let documents = 0;
  for (let run = 0; run < runs; run += 1) {
    let start = performance.now();
    words = countLibraryWords(contents);
    count.push(performance.now() - start);
    start = performance.now();
    const reading = libraryFromText(text);
    read.push(performance.now() - start);
    if (!reading.ok) throw new Error("the generated library did not read");
    documents = reading.library.documents.length;
    start = performance.now();
    JSON.parse(text);
    parse.push(performance.now() - start);
  }
  return {
    countMs: median(count),
    readMs: median(read),
    parseMs: median(parse),
    words,
    documents,
    bytes: text.length,
  };
}
