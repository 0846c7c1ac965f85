// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { excerpt } from './excerpt';

const words = Array.from({ length: 80 }, (_, index) => `word${index}`).join(' ');

describe('excerpt', () => {
  it('cuts a long text after a whole word, within the limit, and ends in an ellipsis', () => {
    const text = words.slice(0, 400);
    const cut = excerpt(text, 320);
    expect(cut.endsWith('…')).toBe(true);
    const kept = cut.slice(0, -1);
    expect(kept.length).toBeLessThanOrEqual(320);
    expect(text.startsWith(kept)).toBe(true);
    expect(text[kept.length]).toBe(' ');
  });

  it.each([
    ['runs of whitespace to single spaces', '  One\n\ntwo\t three  ', 40, 'One two three'],
    ['a text that fits unchanged', 'Short enough', 12, 'Short enough'],
    ['a word cut in the middle away', 'alpha beta gamma', 13, 'alpha beta…'],
    ['one long word as far as the limit', 'abcdefghijklmnop', 8, 'abcdefgh…'],
  ])('turns %s', (_, text, limit, expected) => {
    expect(excerpt(text, limit)).toBe(expected);
  });
});
