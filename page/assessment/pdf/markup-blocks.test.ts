import { describe, expect, it } from 'vitest';
import { markupBlocks, type ContentBlock } from './markup-blocks';

function summary(block: ContentBlock): string {
  const text = block.tokens.map((token) => token.text).join('');
  return `${block.kind}${block.bullet ? ` ${block.bullet}` : ''}: ${text}`;
}

describe('markupBlocks', () => {
  it('takes the top-level elements in order, with list items one block each', () => {
    const markup =
      'loose text<h2>Intro</h2><p>First  <em>para</em>.</p><blockquote>Cited</blockquote>' +
      '<ul><li>Apple</li><li>Pear</li></ul><h3>Next</h3><ol><li>One</li><li> </li><li>Two</li></ol>';
    expect(markupBlocks(markup).map(summary)).toEqual([
      'heading: Intro',
      'paragraph: First para.',
      'quote: Cited',
      'item •: Apple',
      'item •: Pear',
      'heading: Next',
      'item 1.: One',
      'item 2.: Two',
    ]);
  });

  it('skips elements without text and reads a line break as a space', () => {
    const blocks = markupBlocks('<p> </p><p><br></p><p>Line one<br>line two</p><div></div>');
    expect(blocks.map(summary)).toEqual(['paragraph: Line one line two']);
  });

  it('sets bold over italic, italic, underline and plain text in their fonts', () => {
    const [block] = markupBlocks(
      '<p>plain <strong><em>both</em></strong> <i>slanted</i> <u>under</u></p>',
    );
    const styled = block.tokens
      .filter((token) => token.text.trim() !== '')
      .map((token) => [token.text.trim(), token.role, token.underline ?? false]);
    expect(styled).toEqual([
      ['plain', 'serif', false],
      ['both', 'serifBold', false],
      ['slanted', 'serifItalic', false],
      ['under', 'serif', true],
    ]);
    expect(block.tokens.every((token) => token.size === 11.5)).toBe(true);
  });

  it('never doubles a space where two elements meet', () => {
    const [block] = markupBlocks('<p>one <b> two</b>  three</p>');
    expect(block.tokens.map((token) => token.text).join('')).toBe('one two three');
  });
});
