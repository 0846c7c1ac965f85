import { describe, expect, it } from 'vitest';
import { sanitizeMarkup } from './sanitize-markup';

describe('sanitizeMarkup', () => {
  it.each([
    [
      'a P with its data fields and centring style, without class and handler',
      '<p data-label="Intro" data-hint="Say it" style="text-align: center;" class="x" onclick="go()">Hi</p>',
      '<p data-label="Intro" data-hint="Say it" style="text-align: center;">Hi</p>',
    ],
    ['a DIV as a P with the same children', '<div>One <b>two</b></div>', '<p>One <b>two</b></p>'],
    ['a DIV with attributes as a bare P', '<div class="c" data-label="L">x</div>', '<p>x</p>'],
    ['an H1 as its bare text', '<h1>Title</h1>', 'Title'],
    ['a SCRIPT with its content', 'a<script>alert(1)</script>b', 'ab'],
    ['an IMG', 'a<img src="x" onerror="alert(1)">b', 'ab'],
    ['an SVG with its content', 'a<svg><circle r="1"></circle><text>t</text></svg>b', 'ab'],
    [
      'each of the removed kinds with what they hold',
      '<style>p{}</style><iframe src="x"></iframe><object>o</object><embed><link><meta>' +
        '<template><p>t</p></template><math><mi>x</mi></math><video>v</video><audio>a</audio>' +
        '<form><p>f</p></form><input><button>b</button><textarea>t</textarea><select>' +
        '<option>o</option></select>kept',
      'kept',
    ],
    [
      'an A with another scheme, without href but with rel and target',
      '<a href="javascript:alert(1)">x</a>',
      '<a rel="noreferrer noopener" target="_blank">x</a>',
    ],
    [
      'an href with an upper-case scheme and surrounding whitespace',
      '<a href="  HTTPS://example.org/a">x</a>',
      '<a href="  HTTPS://example.org/a" rel="noreferrer noopener" target="_blank">x</a>',
    ],
    [
      'a mailto address and the forced rel and target',
      '<a href="mailto:me@example.org" rel="opener" target="_self">m</a>',
      '<a href="mailto:me@example.org" rel="noreferrer noopener" target="_blank">m</a>',
    ],
    ['an href on another element', '<span href="https://example.org">s</span>', '<span>s</span>'],
    [
      'data fields on an element other than P',
      '<li data-label="L" data-hint="H">i</li>',
      '<li>i</li>',
    ],
    [
      'an element of another kind followed by a DIV among the same siblings',
      '<section>a<em>b</em></section><div>c</div>',
      'a<em>b</em><p>c</p>',
    ],
    [
      'nested elements of other kinds, each child examined once',
      '<table><tbody><tr><td><font color="red">cell</font><div>d</div></td></tr></tbody></table>',
      'cell<p>d</p>',
    ],
    [
      'unknown elements deep inside allowed ones',
      '<ul><li><h4>Head <u class="k">u</u></h4></li></ul>',
      '<ul><li>Head <u>u</u></li></ul>',
    ],
    [
      'a removed element inside an element of another kind',
      '<section><img src="x">text<script>x()</script></section>',
      'text',
    ],
    [
      'tag names in any letter case',
      '<DIV><STRONG CLASS="c">s</STRONG></DIV><ScRiPt>x</ScRiPt>',
      '<p><strong>s</strong></p>',
    ],
    ['text and comments as they are', 'text <!-- note --> more', 'text <!-- note --> more'],
    [
      'the line break and the rest of the kept set',
      '<h2>a</h2><h3>b<br></h3><blockquote><ol><li><s>c</s><strike>d</strike><i>e</i></li></ol></blockquote>',
      '<h2>a</h2><h3>b<br></h3><blockquote><ol><li><s>c</s><strike>d</strike><i>e</i></li></ol></blockquote>',
    ],
  ])('handles %s', (_case, markup, expected) => {
    expect(sanitizeMarkup(markup)).toBe(expected);
  });

  it.each([
    ['text-align:left', true],
    ['  TEXT-ALIGN:  Justify;  ', true],
    ['text-align: left ;', false],
    ['text-align : left', false],
    ['text-align: right', true],
    ['text-align: centre', false],
    ['text-align: center; color: red', false],
    ['color: red', false],
    ['text-align: center;;', false],
  ])('keeps the style %j: %s', (style, kept) => {
    const result = sanitizeMarkup(`<p style="${style}">x</p>`);
    expect(result).toBe(kept ? `<p style="${style}">x</p>` : '<p>x</p>');
  });
});
