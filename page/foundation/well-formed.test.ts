// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  makeStringsWellFormed,
  parseWellFormedJson,
  wellFormedCopy,
  wellFormedText,
} from './well-formed';

const FACE = '\ud83d\ude00';
const HIGH = '\ud83d';
const LOW = '\ude00';
const R = '\ufffd';

/** Whether text holds no lone surrogate: it survives a round trip through UTF-8 unchanged. */
function isWellFormed(text: string): boolean {
  return new TextDecoder().decode(new TextEncoder().encode(text)) === text;
}

describe('wellFormedText', () => {
  it.each([
    ['plain text', 'plain text'],
    [`a ${FACE} b`, `a ${FACE} b`],
    [`cut ${HIGH}`, `cut ${R}`],
    [`${LOW} start`, `${R} start`],
    [`${LOW}${HIGH}`, `${R}${R}`],
    [`${HIGH}${HIGH}${LOW}`, `${R}${FACE}`],
    [`${FACE}${LOW}`, `${FACE}${R}`],
    ['', ''],
  ])('%j becomes %j', (text, expected) => {
    expect(wellFormedText(text)).toBe(expected);
    expect(isWellFormed(wellFormedText(text))).toBe(true);
  });
});

describe('makeStringsWellFormed', () => {
  // JSON texts as another program may write them: escapes of lone halves, escapes beside raw
  // halves, and escaped backslashes that only look like escapes.
  it.each([
    ['a lone high escape', String.raw`{"t":"\ud83d"}`, { t: R }],
    ['a lone low escape', String.raw`["\uDE00x"]`, [`${R}x`]],
    ['an escaped pair', String.raw`["\ud83d\ude00"]`, [FACE]],
    ['an escape beside its raw half', `["\\ud83d${LOW}", "${HIGH}\\ude00"]`, [FACE, FACE]],
    ['a lone half in a member name', String.raw`{"a":0,"\ud800":1,"b":2}`, { a: 0, [R]: 1, b: 2 }],
    ['an escaped backslash before "ud83d"', String.raw`["\\ud83d"]`, ['\\ud83d']],
    [
      'a lone half deep inside',
      String.raw`{"d":[{"r":{"q":["x\udfff"]}}]}`,
      { d: [{ r: { q: [`x${R}`] } }] },
    ],
    ['numbers and literals', '[1e400,-0,null,true]', [Infinity, -0, null, true]],
  ])('repairs %s', (_name, text, expected) => {
    expect(makeStringsWellFormed(JSON.parse(text))).toEqual(expected);
    expect(parseWellFormedJson(text)).toEqual(expected);
  });

  it('parses as JSON.parse does, refusing what is not JSON', () => {
    expect(parseWellFormedJson('{"a":[1,2.5e400,"b\\n"]}')).toEqual({ a: [1, Infinity, 'b\n'] });
    expect(() => parseWellFormedJson('{"t":"\\ud83d"')).toThrow(SyntaxError);
  });

  it('keeps the order of member names when one of them is repaired', () => {
    const value = makeStringsWellFormed(JSON.parse(String.raw`{"z":1,"\udc00":2,"a":3}`));
    expect(Object.keys(value)).toEqual(['z', R, 'a']);
  });

  it('reaches a string however deeply it is nested', () => {
    const depth = 100000;
    const parsed: unknown = JSON.parse(`${'['.repeat(depth)}"\\udfff"${']'.repeat(depth)}`);
    let value = makeStringsWellFormed(parsed);
    for (let level = 0; level < depth; level += 1) value = (value as unknown[])[0];
    expect(value).toBe(R);
  });

  it('answers a string on its own repaired', () => {
    expect(makeStringsWellFormed(`x${HIGH}`)).toBe(`x${R}`);
  });
});

describe('wellFormedCopy', () => {
  it('answers the value itself when it has nothing to repair', () => {
    const value = { title: `Essay ${FACE}`, list: [1, null, true, { x: 'y' }] };
    expect(wellFormedCopy(value)).toBe(value);
  });

  it('answers a repaired copy, leaving the value as it was', () => {
    const value = { paper: { title: `Paper ${HIGH}`, tasks: ['a'] }, [LOW]: 1 };
    expect(wellFormedCopy(value)).toEqual({ paper: { title: `Paper ${R}`, tasks: ['a'] }, [R]: 1 });
    expect(value.paper.title).toBe(`Paper ${HIGH}`);
  });
});
