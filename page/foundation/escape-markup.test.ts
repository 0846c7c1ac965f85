import { describe, expect, it } from 'vitest';
import { escapeMarkup } from './escape-markup';

describe('escapeMarkup', () => {
  it.each([
    ['&', '&amp;'],
    ['<', '&lt;'],
    ['>', '&gt;'],
    ['"', '&quot;'],
    ["'", '&#39;'],
    ['Tom & "Jerry" <b>', 'Tom &amp; &quot;Jerry&quot; &lt;b&gt;'],
    ['&amp;', '&amp;amp;'],
    ['plain text', 'plain text'],
  ])('escapes %j', (text, expected) => {
    expect(escapeMarkup(text)).toBe(expected);
  });

  it('gives text that an attribute value parses back to the original', () => {
    const text = `It's "quoted" & <tagged>`;
    const holder = document.createElement('div');
    holder.innerHTML = `<p title="${escapeMarkup(text)}">${escapeMarkup(text)}</p>`;
    const paragraph = holder.querySelector('p');
    expect(paragraph?.getAttribute('title')).toBe(text);
    expect(paragraph?.textContent).toBe(text);
  });
});
