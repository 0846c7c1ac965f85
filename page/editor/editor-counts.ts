import { countDocumentWords, countWords } from '../documents/count-words';
import { createStore } from '../foundation/store';
import { blockText, isBlank, listBlocks } from './surface-blocks';

export interface BlockFigures {
  /** The block's `data-label`, else its first six words, else "". */
  readonly label: string;
  readonly words: number;
  /** The block is a structure paragraph. */
  readonly hinted: boolean;
  readonly empty: boolean;
}

/** The live figures of the text in the editor. */
export interface EditorCounts {
  readonly words: number;
  /** Characters other than whitespace. */
  readonly characters: number;
  readonly blocks: readonly BlockFigures[];
  /** The position of the block holding the caret; 0 when none does. */
  readonly active: number;
}

export const emptyCounts: EditorCounts = Object.freeze({
  words: 0,
  characters: 0,
  blocks: [],
  active: 0,
});

/** The figures of the open document, recounted after every edit. */
export const editorCounts = createStore<EditorCounts>(emptyCounts);

const LABEL_WORDS = /^\s*(\S+(?:\s+\S+){0,5})/;
// The characters JavaScript reads as whitespace; the count runs on every keystroke, so it tests
// character codes rather than matching a pattern per character.
function isWhitespace(code: number): boolean {
  if (code <= 32) return code === 32 || (code >= 9 && code <= 13);
  if (code < 0xa0) return false;
  return (
    code === 0xa0 ||
    code === 0x1680 ||
    (code >= 0x2000 && code <= 0x200a) ||
    code === 0x2028 ||
    code === 0x2029 ||
    code === 0x202f ||
    code === 0x205f ||
    code === 0x3000 ||
    code === 0xfeff
  );
}

// The characters of every text node, without joining them into one string first, which in the
// web view's engine costs more than the count itself.
function visibleCharacters(surface: Element): number {
  const walker = document.createTreeWalker(surface, NodeFilter.SHOW_TEXT);
  let count = 0;
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = (node as Text).data;
    for (let index = 0; index < text.length; index += 1) {
      if (!isWhitespace(text.charCodeAt(index))) count += 1;
    }
  }
  return count;
}

function figuresOf(block: Element): BlockFigures {
  const text = blockText(block);
  const empty = isBlank(text);
  const label = block.getAttribute('data-label') || (LABEL_WORDS.exec(text)?.[1] ?? '');
  const words = empty ? 0 : countWords(text);
  return { label, words, hinted: block.hasAttribute('data-hint'), empty };
}

/**
 * The figures of a surface, with `active` the position of the given block among its blocks.
 * The words are those the library stores for the surface's markup, counted by the same rule
 * from the same markup, so the live count never differs from the stored one; a quotation's
 * paragraphs and a list item's own paragraph are blocks of the outline, but their words count
 * once. The characters are those of the whole text for the same reason.
 */
export function countSurface(surface: Element, activeBlock: Element | null): EditorCounts {
  const blocks = listBlocks(surface);
  const active = activeBlock ? Math.max(0, blocks.indexOf(activeBlock)) : 0;
  return {
    words: countDocumentWords(surface.innerHTML),
    characters: visibleCharacters(surface),
    blocks: blocks.map(figuresOf),
    active,
  };
}

/** The number of blocks with text, which the outline and the status bar call paragraphs. */
export function filledBlocks(counts: EditorCounts): number {
  return counts.blocks.filter((block) => !block.empty).length;
}
