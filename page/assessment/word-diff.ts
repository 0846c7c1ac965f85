export type DiffOp = 'same' | 'del' | 'ins';

export interface DiffPart {
  readonly text: string;
  readonly op: DiffOp;
}

/** Both sides of a word difference: the first text with its removals, the second with its additions. */
export interface WordDiff {
  readonly before: DiffPart[];
  readonly after: DiffPart[];
}

const SPACE_RUN = /(\s+)/;
const ONLY_SPACE = /^\s*$/;

// Words and the white space between them, each its own token.
function tokens(text: string): string[] {
  return text.split(SPACE_RUN);
}

// The lengths of the longest common token sequences of every pair of suffixes.
function commonLengths(a: readonly string[], b: readonly string[]): number[][] {
  const table = Array.from({ length: a.length + 1 }, () => new Array<number>(b.length + 1).fill(0));
  for (let i = a.length - 1; i >= 0; i -= 1) {
    for (let j = b.length - 1; j >= 0; j -= 1) {
      table[i][j] =
        a[i] === b[j] ? table[i + 1][j + 1] + 1 : Math.max(table[i + 1][j], table[i][j + 1]);
    }
  }
  return table;
}

function compare(a: readonly string[], b: readonly string[]): WordDiff {
  const table = commonLengths(a, b);
  const before: DiffPart[] = [];
  const after: DiffPart[] = [];
  let i = 0;
  let j = 0;
  while (i < a.length && j < b.length) {
    if (a[i] === b[j]) {
      before.push({ text: a[i++], op: 'same' });
      after.push({ text: b[j++], op: 'same' });
    } else if (table[i + 1][j] >= table[i][j + 1]) {
      before.push({ text: a[i++], op: 'del' });
    } else {
      after.push({ text: b[j++], op: 'ins' });
    }
  }
  while (i < a.length) before.push({ text: a[i++], op: 'del' });
  while (j < b.length) after.push({ text: b[j++], op: 'ins' });
  return { before, after };
}

function nearestWordOp(parts: readonly DiffPart[], from: number, step: 1 | -1): DiffOp | null {
  for (let k = from + step; k >= 0 && k < parts.length; k += step) {
    if (!ONLY_SPACE.test(parts[k].text)) return parts[k].op;
  }
  return null;
}

// White space belongs to a change only when the words on both sides of it are changed the same
// way; a changed gap between unchanged words is not worth showing.
function settleSpaces(parts: readonly DiffPart[]): DiffPart[] {
  return parts.map((part, k) => {
    if (!ONLY_SPACE.test(part.text)) return part;
    const before = nearestWordOp(parts, k, -1);
    const after = nearestWordOp(parts, k, 1);
    const op = before === after && before !== null && before !== 'same' ? before : 'same';
    return { text: part.text, op };
  });
}

function merge(parts: readonly DiffPart[]): DiffPart[] {
  const merged: DiffPart[] = [];
  for (const part of parts) {
    if (part.text === '') continue;
    const last = merged[merged.length - 1];
    if (last?.op === part.op)
      merged[merged.length - 1] = { text: last.text + part.text, op: last.op };
    else merged.push(part);
  }
  return merged;
}

/** The word-level difference between a sentence and its rewrite, ready to display side by side. */
export function wordDiff(before: string, after: string): WordDiff {
  const raw = compare(tokens(before), tokens(after));
  return {
    before: merge(settleSpaces(raw.before)),
    after: merge(settleSpaces(raw.after)),
  };
}
