import { plainTextOfTree } from '../documents/plain-text-dom';

/** The elements the counts, the outline and the active-paragraph mark work on. */
export const BLOCK_SELECTOR = 'p, h2, h3, blockquote, li';

/** A paragraph inside a list item belongs to the item, which is counted instead. */
function isPartOfListItem(block: Element, surface: Element): boolean {
  if (block.localName !== 'p') return false;
  const item = block.parentElement?.closest('li');
  return item != null && surface.contains(item);
}

/** The blocks of the surface in document order. */
export function listBlocks(surface: Element): Element[] {
  const blocks: Element[] = [];
  for (const block of surface.querySelectorAll(BLOCK_SELECTOR)) {
    if (!isPartOfListItem(block, surface)) blocks.push(block);
  }
  return blocks;
}

/** The block that holds a node of the surface, or null outside every block. */
export function blockOf(node: Node | null, surface: Element): Element | null {
  const start = node?.nodeType === Node.ELEMENT_NODE ? (node as Element) : node?.parentElement;
  if (!start || !surface.contains(start)) return null;
  const block = start.closest(BLOCK_SELECTOR);
  if (!block || block === surface || !surface.contains(block)) return null;
  return isPartOfListItem(block, surface) ? block.parentElement!.closest('li') : block;
}

/**
 * A block's text as the counts read it: its plain text, in which a line break or a paragraph
 * inside it separates words as they do in the stored text, and no-break spaces are spaces.
 */
export function blockText(block: Element): string {
  return plainTextOfTree(block, true);
}

/** Whether a piece of text has nothing but whitespace. */
export function isBlank(text: string): boolean {
  return !/\S/.test(text);
}
