import { isBlank } from './surface-blocks';

/** A paragraph planned by a structure: it carries the guidance shown while it is empty. */
export function isStructureParagraph(element: Element | null): element is HTMLElement {
  return element?.localName === 'p' && element.hasAttribute('data-hint');
}

/** Marks a structure paragraph `data-empty` while it has no text, so its hint shows. */
export function markEmptiness(paragraph: Element): void {
  const empty = isBlank(paragraph.textContent ?? '');
  // Only real changes are written: each write is a mutation the editing surface has to note.
  if (empty !== paragraph.hasAttribute('data-empty')) {
    paragraph.toggleAttribute('data-empty', empty);
  }
}

/** Sets or clears `data-empty` on every structure paragraph of the surface. */
export function markAllEmptiness(surface: Element): void {
  for (const paragraph of surface.querySelectorAll('p[data-hint]')) markEmptiness(paragraph);
}

/**
 * Keeps each piece of guidance once. Enter inside a structure paragraph splits it into two with
 * the same label and hint; the later one is the writer's own paragraph and loses them, so the
 * label stands once in the margin and the next planned paragraph keeps showing its hint.
 */
export function removeDuplicatedGuidance(surface: Element): void {
  const seen = new Set<string>();
  for (const paragraph of surface.querySelectorAll('p[data-hint]')) {
    const key = `${paragraph.getAttribute('data-label') ?? ''}|${paragraph.getAttribute('data-hint')}`;
    if (!seen.has(key)) {
      seen.add(key);
      continue;
    }
    paragraph.removeAttribute('data-hint');
    paragraph.removeAttribute('data-label');
    paragraph.removeAttribute('data-empty');
  }
}
