// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { lines, type Line } from './line-breaking';
import type { TextToken } from './text-token';

// Every character is one point wide, so widths can be read off the text.
const measure = (token: TextToken): number => Array.from(token.text).length;

function token(text: string, extra: Partial<TextToken> = {}): TextToken {
  return { text, role: 'serif', size: 10, colour: '#000000', ...extra };
}

const texts = (broken: Line[]): string[] =>
  broken.map((line) => line.map((piece) => piece.text).join(''));

describe('lines', () => {
  it.each([
    { case: 'fits on one line', input: 'one two', width: 20, expected: ['one two'] },
    {
      case: 'wraps before the word that overflows',
      input: 'one two three',
      width: 8,
      expected: ['one two', 'three'],
    },
    {
      case: 'reads any run of white space as one space',
      input: 'one \n\t two',
      width: 20,
      expected: ['one two'],
    },
    {
      case: 'drops spaces at the start and end of lines',
      input: '  one two   three  ',
      width: 8,
      expected: ['one two', 'three'],
    },
    {
      case: 'lets a word wider than the line stand alone',
      input: 'a extraordinarily b',
      width: 6,
      expected: ['a', 'extraordinarily', 'b'],
    },
    {
      case: 'allows a line exactly as wide as the column',
      input: 'abcd efgh',
      width: 9,
      expected: ['abcd efgh'],
    },
    { case: 'gives no line for white space only', input: '   ', width: 9, expected: [] },
  ])('$case', ({ input, width, expected }) => {
    expect(texts(lines([token(input)], width, measure))).toEqual(expected);
  });

  it('keeps each piece’s style, spaces included, and joins words of two tokens without a space', () => {
    const marked = token('bad word', { mark: '#c0392b' });
    const number = token('1', { sup: true });
    const broken = lines([token('A '), marked, number, token(' here.')], 100, measure);
    expect(texts(broken)).toEqual(['A bad word1 here.']);
    const pieces = broken[0];
    expect(pieces.map((piece) => piece.mark ?? null)).toEqual([
      null,
      null,
      '#c0392b',
      '#c0392b',
      '#c0392b',
      null,
      null,
      null,
    ]);
    expect(pieces.find((piece) => piece.text === '1')?.sup).toBe(true);
  });

  it('may put a superscript on the next line when it no longer fits', () => {
    const broken = lines([token('abcd'), token('12', { sup: true })], 5, measure);
    expect(texts(broken)).toEqual(['abcd', '12']);
  });
});
