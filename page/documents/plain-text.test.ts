import { describe, expect, it } from 'vitest';
import { countDocumentWords, countWords } from './count-words';
import { plainText } from './plain-text';
import { countMarkupWords } from './markup-words';
import { plainTextFromDom } from './plain-text-dom';
import { scanPlainText } from './plain-text-scan';

describe('plainText', () => {
  it.each([
    [
      'a line break, then a second paragraph',
      '<p>line one<br>line two</p><p>second</p>',
      'line one\nline two\n\nsecond',
    ],
    [
      'empty structure paragraphs',
      '<p data-hint="Intro" data-empty="true"><br></p><p>Body</p><p data-hint="End"></p>',
      'Body',
    ],
    ['no-break spaces', '<p>a&nbsp;b\u00a0c</p>', 'a b c'],
    ['runs of spaces inside one text node', '<p>a  b\n c</p>', 'a  b\n c'],
    ['whitespace between blocks', '<p>one</p>\n  <p>two</p>\n', 'one\n\ntwo'],
    ['whitespace between inline elements outside blocks', '<b>x</b> <i>y</i>', 'xy'],
    ['whitespace between inline elements in a block', '<p><b>x</b> <i>y</i></p>', 'x y'],
    ['a line break after a paragraph', '<p>a</p><br><p>b</p>', 'a\n\nb'],
    ['a leading line break', '<br><p>a<br></p>', 'a'],
    ['the empty string', '', ''],
  ])('reads %s', (_case, markup, expected) => {
    expect(plainText(markup)).toBe(expected);
    expect(plainTextFromDom(markup)).toBe(expected);
    expectCountOfPlainText(markup);
  });
});

// Markup the fast reader must take on itself, and read exactly as the browser's parser does.
const coveredMarkup = [
  '<p>Hello <strong>world</strong>, <em>again</em>.</p><p style="text-align: center">Two</p>',
  '<h2>Title</h2><p class="is-active">Text</p><blockquote><p>Quoted</p></blockquote>',
  '<ol><li>one<ul><li>nested</li></ul></li><li>two</li></ol>',
  '<p><a href="https://x.org/?a=1&amp;b=2" rel="noreferrer noopener" target="_blank">link</a></p>',
  '<p data-hint="Say &quot;why&quot; &gt; what" data-label=\'a > b\'>x</p>',
  '<P CLASS=x>Upper</P><BR/><Br />y',
  '<p>a &amp; b &lt; c &gt; d &quot;e&quot; &apos;f&apos; &#8217; &#x2014; &#X41;</p>',
  '<p>5 < 6 and 7 > 3, Tom & Jerry, &#, & ;</p>',
  '<p>a\r\nb\rc</p>',
  'bare text <span>inline</span> tail',
  '<div><p>in div</p>   <p>again</p></div>\n\n',
  '<p>  spaced  </p><p>\t</p>',
  '<p><b><i>deep</i></b><u>er</u></p><p><s>x</s><strike>y</strike><span>z</span></p>',
  '<h1>A</h1><h3>B<span><h2>C</h2></span></h3>',
  '<li>loose item</li><li>another</li>',
  '<ul><li><div>block in item</div><li-not>x</li-not></li></ul>'.replace('<li-not>x</li-not>', ''),
  '<p>unclosed <b>bold',
  '<p>x</p>\u00a0<p>y</p>',
  '<div>\u00a0</div><p>z</p>',
  '<p>\u2003</p><p>em space</p>',
  '<span> </span><p>a</p><span>\n</span>',
  '<p>well<b>-</b>being, <i>3</i>.5 and 2<em>,</em>500</p><p>next</p>',
  '<p>split&nbsp;by&amp;references&#8217;s</p>',
];

// The word count of markup, read without building its text, is the count of its plain text.
function expectCountOfPlainText(markup: string): void {
  expect([markup, countDocumentWords(markup)]).toEqual([
    markup,
    countWords(plainTextFromDom(markup)),
  ]);
}

// Markup on which the browser's parser repairs, decodes or drops something.
const trickyMarkup = [
  '<h3>B<h2>C</h2></h3>',
  '<p>a<p>b</p> </p><p>c</p>',
  '<p><div></div> </p><p>b</p>',
  '<p>a<div>b</div> c</p>',
  '<b>x<p>y</b>z</p>',
  '<b>1<div>2<p>3</b>4',
  '<li>a<li>b',
  '<li><b>x<li>y',
  '<h2>a<h3>b</h3>',
  '<h2>a</h3>b',
  '<a href=1>x<a href=2>y</a>',
  '<p>x</br>y</p>',
  '<p>x</span>y</p>',
  '</p>lonely',
  '<p>a<!-- note -->b</p>',
  '<p>a<!-->b</p>',
  '<?php echo 1 ?><p>x</p>',
  '<p>a</ >b</p>',
  '<p>a</>b</p>',
  '<p>&copy &copy; &ampx &amp &AMP; &notin; &notit;</p>',
  '<p>&#0; &#128; &#x80; &#xD800; &#x110000; &#65</p>',
  '<p>nul\u0000char</p>',
  '<p>a\u0000b <i>c</i>\u0000d</p>',
  '<p>\ud835<b>\udc00</b> \ud835\udc01</p>',
  '<p>a\r<b>\nb</b>c\r</p>\r\n<p>d</p>',
  '<p\r\nclass="x">a</p>\r<p\0>b</p>',
  '<table><tr><td>cell</td></tr>text</table>',
  '<pre>\nfirst</pre>',
  '<textarea><p>raw</p></textarea>',
  '<script>var a = "<p>x</p>";</script><p>y</p>',
  '<style>p { color: red }</style><p>y</p>',
  '<p>x<svg><p>y</p></svg></p>',
  '<template><p>hidden</p></template><p>shown</p>',
  '<p title="unclosed>text</p>',
  '<p class=a>b<',
  '<p =x>y</p>',
  '<custom-element>x</custom-element><p>y</p>',
  '<section><p>a</p></section>',
  '<body><p>a</p></body><p>b</p>',
  '<p>a</p></body>b',
  '<b><b><b><b>x</b></b></b></b>y',
];

describe('the fast reader', () => {
  it.each(coveredMarkup)('reads %j itself, as the parser does', (markup) => {
    const fast = scanPlainText(markup);
    expect(fast).not.toBeNull();
    expect(fast).toBe(plainTextFromDom(markup));
    expect(countMarkupWords(markup)).not.toBeNull();
    expectCountOfPlainText(markup);
  });

  it.each(trickyMarkup)('agrees with the parser on %j, or leaves it to it', (markup) => {
    const fast = scanPlainText(markup);
    if (fast !== null) expect(fast).toBe(plainTextFromDom(markup));
    expect(plainText(markup)).toBe(plainTextFromDom(markup));
    expectCountOfPlainText(markup);
  });

  it('reads random well-nested markup itself, as the parser does', () => {
    const random = seededRandom(11);
    for (let round = 0; round < 200; round += 1) {
      const markup = randomTree(random, 0);
      expect([markup, scanPlainText(markup)]).toEqual([markup, plainTextFromDom(markup)]);
      expect([markup, countMarkupWords(markup)]).not.toEqual([markup, null]);
      expectCountOfPlainText(markup);
    }
  }, 30_000);

  it('agrees with the parser on random broken markup whenever it answers', () => {
    const random = seededRandom(7);
    let answered = 0;
    for (let round = 0; round < 800; round += 1) {
      let markup = '';
      const count = 1 + Math.floor(random() * 14);
      for (let index = 0; index < count; index += 1) markup += pick(random, brokenPieces);
      expectCountOfPlainText(markup);
      const fast = scanPlainText(markup);
      if (fast === null) continue;
      answered += 1;
      expect([markup, fast]).toEqual([markup, plainTextFromDom(markup)]);
    }
    // The comparison means something only if the fast reader answered a fair share itself.
    expect(answered).toBeGreaterThan(50);
  }, 30_000);
});

function seededRandom(seed: number): () => number {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
}

function pick<T>(random: () => number, list: readonly T[]): T {
  return list[Math.floor(random() * list.length)];
}

const brokenPieces = [
  '<p>',
  '</p>',
  '<div>',
  '</div>',
  '<li>',
  '</li>',
  '<ul>',
  '</ul>',
  '<h2>',
  '</h2>',
  '<h3>',
  '</h3>',
  '<blockquote>',
  '</blockquote>',
  '<b>',
  '</b>',
  '<i>',
  '</i>',
  '<a href="x">',
  '</a>',
  '<span>',
  '</span>',
  '<br>',
  '</br>',
  ' ',
  '\n',
  'word',
  '&nbsp;',
  '\u00a0',
  '&amp;',
  '&copy',
  '<',
  '>',
  '&',
  '<!--c-->',
  '<em>',
  '</em>',
];

const texts = [
  'word',
  ' ',
  '  ',
  '\n',
  '\u00a0',
  '&nbsp;',
  '&amp;',
  '&#8217;',
  'a < b',
  'x & y',
  '',
];
const blockTags = ['p', 'div', 'blockquote', 'ul', 'ol', 'h2', 'h3'];
const inlineTags = ['b', 'strong', 'em', 'i', 'u', 's', 'span', 'a', 'sub'];

// Markup that a parser builds exactly as written: inline elements never hold blocks, nothing
// sits inside a paragraph or heading but inline content, and list items hold no list items
// without a list in between.
function randomTree(random: () => number, depth: number, inlineOnly = false): string {
  let markup = '';
  const count = Math.floor(random() * 4);
  for (let index = 0; index < count; index += 1) {
    const roll = random();
    if (roll < 0.3 || depth > 3) markup += pick(random, texts);
    else if (roll < 0.4) markup += '<br>';
    else if (roll < 0.7 || inlineOnly) markup += randomInline(random, depth);
    else markup += randomBlock(random, depth);
  }
  return markup;
}

function randomInline(random: () => number, depth: number): string {
  const tag = pick(random, inlineTags);
  // Links never nest, so a link holds no further elements.
  const inner = tag === 'a' ? pick(random, texts) : randomTree(random, depth + 1, true);
  return `<${tag}${tag === 'a' ? ' href="https://x.org/?a=1&amp;b=2"' : ''}>${inner}</${tag}>`;
}

function randomBlock(random: () => number, depth: number): string {
  const tag = pick(random, blockTags);
  const inlineOnly = tag === 'p' || tag === 'h2' || tag === 'h3';
  const inner =
    tag === 'ul' || tag === 'ol'
      ? `<li>${randomTree(random, depth + 1)}</li>`.repeat(1 + Math.floor(random() * 2))
      : randomTree(random, depth + 1, inlineOnly);
  const attributes = tag === 'p' && random() < 0.5 ? ' data-hint="Say &quot;why&quot;"' : '';
  return `<${tag}${attributes}>${inner}</${tag}>`;
}
