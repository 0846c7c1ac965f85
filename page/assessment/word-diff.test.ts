// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { wordDiff, type DiffPart } from './word-diff';

// Parts written compactly: "=text" same, "-text" removed, "+text" added.
function parts(...written: string[]): DiffPart[] {
  const ops = { '=': 'same', '-': 'del', '+': 'ins' } as const;
  return written.map((part) => ({ text: part.slice(1), op: ops[part[0] as keyof typeof ops] }));
}

describe('wordDiff', () => {
  it.each([
    ['identical texts', 'the cat sat', 'the cat sat', ['=the cat sat'], ['=the cat sat']],
    [
      'one word replaced',
      'the cat sat',
      'the dog sat',
      ['=the ', '-cat', '= sat'],
      ['=the ', '+dog', '= sat'],
    ],
    [
      'a space between two replaced words joining the change',
      'a big red car',
      'a small blue car',
      ['=a ', '-big red', '= car'],
      ['=a ', '+small blue', '= car'],
    ],
    [
      'a changed gap between unchanged words shown as unchanged',
      'a  b',
      'a b',
      ['=a  b'],
      ['=a b'],
    ],
    [
      'a space between a removed and a kept word staying plain',
      'very good idea',
      'good idea',
      ['-very', '= good idea'],
      ['=good idea'],
    ],
    [
      'words added at the end',
      'It works',
      'It works well today',
      ['=It works'],
      ['=It works ', '+well today'],
    ],
    ['an empty first text', '', 'new words', [], ['+new words']],
    [
      'leading and trailing spaces',
      ' so it is ',
      ' thus it is ',
      ['= ', '-so', '= it is '],
      ['= ', '+thus', '= it is '],
    ],
  ])('compares %s', (_, before, after, beforeParts, afterParts) => {
    expect(wordDiff(before, after)).toEqual({
      before: parts(...beforeParts),
      after: parts(...afterParts),
    });
  });
});
