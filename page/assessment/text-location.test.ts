import { describe, expect, it } from 'vitest';
import { plainText } from '../documents/plain-text';
import { findQuote, locateIssue, plainTextWithSegments, rangeFromOffsets } from './text-location';

function element(markup: string): HTMLElement {
  const host = document.createElement('div');
  host.innerHTML = markup;
  return host;
}

describe('plainTextWithSegments', () => {
  it.each([
    ['<p>One two.</p><p>Three.</p>'],
    ['<p>A<br>B</p><ul><li>x</li><li><p>y</p></li></ul>'],
    ['\n  <p>Spaced&nbsp;out</p>\n  <h2>Head</h2>\n<blockquote>q</blockquote>'],
    ['<p><br></p><p>After an empty one</p><p></p>'],
    ['<p><strong>Bold</strong> and <em>it</em>alic</p>'],
  ])('reads %j as the library does, apart from trimming', (markup) => {
    expect(plainTextWithSegments(element(markup)).text.trim()).toBe(plainText(markup));
  });

  it('records each node at its offset in the text', () => {
    const host = element('<p>Hello <b>big</b></p><p>world</p>');
    const { text, segments } = plainTextWithSegments(host);
    expect(text).toBe('Hello big\n\nworld');
    expect(segments.map((s) => [s.node.data, s.start, s.end])).toEqual([
      ['Hello ', 0, 6],
      ['big', 6, 9],
      ['world', 11, 16],
    ]);
    for (const s of segments) expect(text.slice(s.start, s.end)).toBe(s.node.data);
  });

  it('keeps offsets true when no-break spaces are read as spaces', () => {
    const { text, segments } = plainTextWithSegments(element('<p>a\u00a0b</p><p>c</p>'));
    expect(text).toBe('a b\n\nc');
    expect(segments[1].start).toBe(5);
  });
});

describe('findQuote', () => {
  const text = 'the cat saw the cat and the dog';
  it.each([
    ['nearest to the hint', text, 'the cat', 14, 12],
    ['the first with no hint', text, 'the cat', 0, 0],
    ['the earlier on a tie', 'ab ab', 'ab', 1.5, 0],
    ['overlapping occurrences', 'ab ab ab', 'ab ab', 3, 3],
    ['an empty quote', text, '', 0, -1],
    ['a quote not there', text, 'a bird', 0, -1],
    ['straight quote against curly text', 'it’s “fine”', 'it\'s "fine"', 0, 0],
    ['curly quote against straight text', 'so "it\'s" ok', '“it’s”', 0, 3],
  ])('finds %s', (_case, haystack, quote, hint, expected) => {
    expect(findQuote(haystack, quote, hint)).toBe(expected);
  });
});

describe('findQuote on whole words', () => {
  // Changing letters inside a longer word would corrupt it, so such places do not count.
  it.each([
    ['a letter only inside words', 'Ana has places.', 'a'],
    ['a word only as the start of a longer one', 'The places were full.', 'place'],
    ['a word only as the end of a longer one', 'It was unusual.', 'usual'],
    ['a word only before an apostrophe inside a word', 'They don’t know.', 'don'],
    ['a word only as part of a hyphenated one', 'It was a one-off.', 'a one'],
    ['a number only inside a longer one', 'In 2012 and 3.5 hours.', '3'],
    ['Cyrillic letters only inside a word', 'Я видел котика.', 'кот'],
    ['Uzbek letters only after a joining mark', 'Men o‘qishni yaxshi ko‘raman.', 'qishni'],
    ['a word followed by a combining mark', 'Un cafe\u0301 noir.', 'cafe'],
    ['a word after a letter beyond the basic plane', 'x \u{1d4b3}ab y', 'ab'],
    ['a straightened quote only inside a word', "bit's", 'it’s'],
  ])('finds none for %s', (_case, text, quote) => {
    expect(text.includes(quote.replace('’', "'")) || text.includes(quote)).toBe(true);
    expect(findQuote(text, quote)).toBe(-1);
  });

  it.each([
    ['a letter after two inside words', 'Ana has a cat.', 'a', 0, 8],
    ['a word after a longer one', 'The places and the place.', 'place', 0, 19],
    ['Cyrillic word after a longer one', 'котик и кот', 'кот', 0, 8],
    ['a word after a number with a point', '3.5 and 3 hours', '3', 0, 8],
    ['a word after a missing space', 'It ended.The end.', 'The', 0, 9],
    ['a quote ending in punctuation', 'ago. go.', 'go.', 0, 5],
    ['the nearest whole word, not a nearer inside one', 'a cat and a dog', 'a', 6, 10],
    ['a straightened quote after an inside one', "bit's it's", 'it’s', 0, 6],
  ])('finds %s', (_case, text, quote, hint, expected) => {
    expect(findQuote(text, quote, hint)).toBe(expected);
  });
});

describe('rangeFromOffsets', () => {
  const host = element('<p>First para.</p><p>Second para.</p>');
  const { text, segments } = plainTextWithSegments(host);

  it('spans both nodes across a paragraph break', () => {
    const start = text.indexOf('para.');
    const range = rangeFromOffsets(segments, start, text.indexOf('Second') + 6)!;
    expect(range.startContainer).toBe(segments[0].node);
    expect(range.endContainer).toBe(segments[1].node);
    expect(range.toString()).toBe('para.Second');
  });

  it('gives nothing for a start inside the separator', () => {
    expect(rangeFromOffsets(segments, 11, 15)).toBeNull();
  });

  it('ends at the very end of a node', () => {
    expect(rangeFromOffsets(segments, 0, 11)!.toString()).toBe('First para.');
  });
});

describe('locateIssue', () => {
  it('picks the occurrence where the quote stood in the assessed text', () => {
    // The writer has since added a first sentence with the same words.
    const host = element('<p>I has a dog.</p><p>Later, I has a cat.</p>');
    const range = locateIssue(host, { quote: 'I has' }, 'Dog. Later, I has a cat.')!;
    expect(range.startContainer.textContent).toBe('Later, I has a cat.');
    expect(range.startOffset).toBe(7);
    const absent = locateIssue(host, { quote: 'I has' }, 'assessed without it')!;
    expect(absent.startContainer.textContent).toBe('I has a dog.');
  });

  it('finds nothing for a quote no longer in the text', () => {
    expect(locateIssue(element('<p>Rewritten.</p>'), { quote: 'gone' }, 'gone')).toBeNull();
  });
});
