import type { TextStyle } from './draw-text';
import { COLUMN_X } from './geometry';
import type { PageWriter } from './page-writer';
import { palette } from './palette';
import { upperCase } from './upper-case';

/** A section's title, such as "Criteria", in the report's display face. */
export function sectionTitle(writer: PageWriter, title: string): void {
  writer.text(title, { role: 'serifBold', size: 15, colour: palette.ink }, { leading: 22 });
}

/**
 * The baseline of the next line set with this leading, moving to a new page first when that
 * line would not fit; things drawn beside a paragraph's first line line up with it this way.
 */
export function nextBaseline(writer: PageWriter, leading: number): number {
  writer.ensure(leading);
  return writer.y - 0.78 * leading;
}

/** A small upper-case label hanging from the cursor, such as "What works" over its list. */
export function smallLabel(writer: PageWriter, text: string, style: TextStyle, x = COLUMN_X): void {
  writer.draw(upperCase(text), style, x, writer.y - style.size);
}
