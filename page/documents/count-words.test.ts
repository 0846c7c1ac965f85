// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { countDocumentWords, countWords } from './count-words';

describe('countWords', () => {
  it.each([
    ['', 0],
    ['don\u2019t', 1],
    ["don't", 1],
    ['\u2018quoted\u2019 word', 2],
    ['well-being', 1],
    ['e.g.', 1],
    ['3.5%', 1],
    ['2,500', 2],
    ['end.Next', 1],
    ['before\u2014after', 2],
    ['before \u2013 after', 2],
    ['...', 0],
    ["'-.", 0],
    ['-start', 1],
    ['Сколько слов здесь', 3],
    ['so\u2018z o\u2018zbek', 2],
    ['漢字 かな', 2],
    ['١٢٣ arabic digits', 3],
    ['𝐁old 𝟙', 2],
    ['cafe\u0301 nai\u0308ve', 3],
    ['tab\tand\nnew line', 4],
    ['lone \ud800 surrogate', 2],
  ])('counts %j as %i', (text, expected) => {
    expect(countWords(text)).toBe(expected);
  });
});

describe('countDocumentWords', () => {
  it('counts the words of the plain text, not of the markup', () => {
    expect(countDocumentWords('<p data-hint="Three hint words">One<br>two</p><p>three</p>')).toBe(
      3,
    );
    expect(countDocumentWords('<p>joined</p><p>apart</p>')).toBe(2);
  });
});
