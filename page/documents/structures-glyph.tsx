import type { Catalog } from '../i18n/catalog-types';
import { structureSections } from './structures';
import './structures-glyph.css';

const MAX_BARS = 5;

/** Whether a paragraph at this place is drawn short: the first and the last frame the others. */
export function isFramingParagraph(index: number, count: number): boolean {
  return index === 0 || index === count - 1;
}

/**
 * The shape of a structure as up to five bars, one per planned paragraph: an opening and a
 * closing paragraph are short, the body paragraphs long. Decoration only.
 */
export function StructureGlyph({ id, m }: { id: string; m: Catalog }) {
  const count = Math.min(structureSections(id, m).length, MAX_BARS);
  const bars = Array.from({ length: count }, (_, index) => index);
  return (
    <span class="structure-glyph" aria-hidden="true">
      {bars.map((index) => (
        <span
          key={index}
          class={isFramingParagraph(index, count) ? 'glyph-bar short' : 'glyph-bar'}
        />
      ))}
    </span>
  );
}
