import type { LibraryDocument } from '../../documents/document-record';
import type { I18n } from '../../i18n/bind-i18n';
import { colour } from './colour';
import { examTaskName } from './exam-task-name';
import { COLUMN_TOP, COLUMN_WIDTH, COLUMN_X } from './geometry';
import { markupBlocks, type ContentBlock } from './markup-blocks';
import type { PageWriter } from './page-writer';
import { palette } from './palette';
import { smallLabel } from './report-section';
import { drawMark, roundedRectangle } from './shapes';
import { upperCase } from './upper-case';
import { layOutVisual } from './visual-pdf';

const SEPARATOR = '  \u00b7  ';
const QUESTION_X = 74;
const QUESTION_WIDTH = 451.28;
const QUESTION_STYLE = { role: 'sans', size: 9.6, colour: palette.muted } as const;
const BOX_LABEL_STYLE = { role: 'sansBold', size: 7.5, colour: palette.clay } as const;

function masthead(writer: PageWriter, document: LibraryDocument, i18n: I18n): void {
  writer.ensure(120);
  drawMark(writer.page, COLUMN_X, writer.y + 4, 14, palette.clay);
  const brand = { role: 'sansBold', size: 9, colour: palette.clay } as const;
  writer.draw(i18n.m.common.appName, brand, 78, writer.y - 8);
  writer.gap(30);
  writer.text(
    document.title,
    { role: 'serifBold', size: 22, colour: palette.ink },
    { leading: 27 },
  );
  writer.gap(2);
  const facts = [
    examTaskName(i18n.m, document.exam, document.task),
    i18n.date(document.updatedAt),
    i18n.plural(i18n.m.pdf.words, document.words),
  ].join(SEPARATOR);
  writer.text(facts, { role: 'sans', size: 9, colour: palette.subtle });
  writer.gap(14);
}

/** The question in a soft box with a clay bar on its left edge. */
function questionBox(writer: PageWriter, question: string, i18n: I18n): void {
  const lineCount = writer.lineCount(question, QUESTION_STYLE, QUESTION_WIDTH);
  const height = 14 * lineCount + 34;
  writer.ensure(height);
  const top = writer.y;
  roundedRectangle(
    writer.page,
    { x: COLUMN_X, y: top - height, width: COLUMN_WIDTH, height },
    6,
    palette.soft,
  );
  writer.page.drawRectangle({
    x: COLUMN_X,
    y: top - height,
    width: 2.4,
    height,
    color: colour(palette.clay),
  });
  writer.draw(upperCase(i18n.m.pdf.question), BOX_LABEL_STYLE, QUESTION_X, top - 15);
  writer.y = top - 22;
  writer.text(question, QUESTION_STYLE, { x: QUESTION_X, width: QUESTION_WIDTH, leading: 14 });
  writer.gap(26);
}

function restyled(
  block: ContentBlock,
  changes: { role?: 'serifBold'; size?: number; colour?: string },
): ContentBlock['tokens'] {
  return block.tokens.map((token) => ({ ...token, ...changes }));
}

// The bar beside a quote, on the current page, from `top` down to 4 above `bottom`.
function quoteBar(writer: PageWriter, top: number, bottom: number): void {
  writer.page.drawRectangle({
    x: 62,
    y: bottom + 4,
    width: 1.2,
    height: Math.max(0, top - (bottom + 4)),
    color: colour(palette.clay),
  });
}

function quoteBlock(writer: PageWriter, block: ContentBlock): void {
  // The bar runs beside the quote on every page the quote reaches, each part starting at the
  // top of the column on the pages after the first.
  let top = Math.min(writer.y, COLUMN_TOP) - 2;
  const onPageBreak = (lastLineEnd: number): void => {
    quoteBar(writer, top, lastLineEnd);
    top = COLUMN_TOP - 2;
  };
  const options = { x: 74, width: 463.28, leading: 17, onPageBreak };
  const pages = writer.pages.length;
  writer.paragraph(restyled(block, { colour: palette.muted }), options);
  // On a page the quote moved to, even with its first line, the bar starts at the column's top.
  if (writer.pages.length > pages) top = COLUMN_TOP - 2;
  quoteBar(writer, top, writer.y);
  writer.gap(8);
}

function listItem(writer: PageWriter, block: ContentBlock): void {
  writer.ensure(17);
  const bullet = { role: 'serif', size: 11.5, colour: palette.clay } as const;
  writer.draw(block.bullet ?? '\u2022', bullet, 62, writer.y - 0.78 * 17);
  writer.paragraph(block.tokens, { x: 78, width: 459.28, leading: 17 });
  writer.gap(3);
}

function contentBlock(writer: PageWriter, block: ContentBlock): void {
  switch (block.kind) {
    case 'heading':
      writer.gap(6);
      writer.paragraph(restyled(block, { role: 'serifBold', size: 14 }), { leading: 19 });
      writer.gap(4);
      return;
    case 'quote':
      quoteBlock(writer, block);
      return;
    case 'item':
      listItem(writer, block);
      return;
    case 'paragraph':
      writer.paragraph(block.tokens, { leading: 17.5 });
      writer.gap(9);
  }
}

function notes(writer: PageWriter, text: string, i18n: I18n): void {
  writer.gap(10);
  writer.ensure(40);
  writer.rule();
  writer.gap(16);
  smallLabel(writer, i18n.m.pdf.notes, BOX_LABEL_STYLE);
  writer.gap(14);
  const style = { role: 'sans', size: 9.5, colour: palette.muted } as const;
  for (const line of text.trim().split('\n')) {
    if (line.trim() !== '') writer.text(line, style, { leading: 14 });
  }
}

/** The essay laid out for printing: masthead, title, facts, question, content and notes. */
export function layOutManuscript(writer: PageWriter, document: LibraryDocument, i18n: I18n): void {
  masthead(writer, document, i18n);
  if (document.prompt.trim() !== '') questionBox(writer, document.prompt, i18n);
  if (document.visual) {
    layOutVisual(writer, document.visual);
    writer.gap(26);
  }
  for (const block of markupBlocks(document.content)) contentBlock(writer, block);
  if (document.notes.trim() !== '') notes(writer, document.notes, i18n);
}
