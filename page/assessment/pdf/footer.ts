import type { I18n } from '../../i18n/bind-i18n';
import { colour } from './colour';
import { COLUMN_RIGHT, COLUMN_X, FOOTER_RULE_Y, FOOTER_TEXT_Y } from './geometry';
import type { PageWriter } from './page-writer';
import { palette } from './palette';
import { drawMark } from './shapes';

const FOOTER_STYLE = { role: 'sans', size: 8, colour: palette.subtle } as const;

/** The footer of every page: a rule, the mark, the maker's line and "Page n of total". */
export function drawFooters(writer: PageWriter, i18n: I18n): void {
  const total = writer.pages.length;
  writer.pages.forEach((page, index) => {
    page.drawLine({
      start: { x: COLUMN_X, y: FOOTER_RULE_Y },
      end: { x: COLUMN_RIGHT, y: FOOTER_RULE_Y },
      thickness: 0.6,
      color: colour(palette.line),
    });
    drawMark(page, COLUMN_X, 36, 9, palette.clay);
    const pageText = i18n.fmt(i18n.m.pdf.page, { n: index + 1, total });
    const pageWidth = writer.width(pageText, FOOTER_STYLE);
    writer.drawOn(page, i18n.m.pdf.generated, FOOTER_STYLE, 72, FOOTER_TEXT_Y);
    writer.drawOn(page, pageText, FOOTER_STYLE, COLUMN_RIGHT - pageWidth, FOOTER_TEXT_Y);
  });
}
