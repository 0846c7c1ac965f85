import type { PDFPage } from 'pdf-lib';
import { levelPosition } from '../../documents/bands-and-levels';
import type { I18n } from '../../i18n/bind-i18n';
import type { OverallScore } from '../assessment-result';
import { dialFraction, isBandScale } from '../band-scale';
import { scoreOf } from '../score';
import type { PageWriter } from './page-writer';
import { palette } from './palette';
import { drawArc } from './shapes';

const DIAL_SIZE = 118;
const DIAL_LEFT = 419.28;
const DIAL_TOP = 811.89;
const RADIUS = 51;
const START_ANGLE = 225;
const FULL_SWEEP = 270;
const STROKE = 7;
const CEFR_LEVELS = 6;

/** How far round the dial goes: a CEFR level by its place among the six levels. */
export function pdfDialFraction(overall: OverallScore): number {
  if (overall.level) return levelPosition(overall.level) / CEFR_LEVELS;
  return dialFraction(overall);
}

/** The line under the score: "72/100" for a level, "out of 9" for a band, else nothing. */
export function dialCaption(overall: OverallScore, i18n: I18n): string {
  if (overall.level) return `${Math.round(overall.score)}/100`;
  return isBandScale(overall) ? i18n.fmt(i18n.m.pdf.outOf, { max: 9 }) : '';
}

function centredText(
  writer: PageWriter,
  page: PDFPage,
  text: string,
  style: Parameters<PageWriter['width']>[1],
  x: number,
  y: number,
): void {
  writer.drawOn(page, text, style, x - writer.width(text, style) / 2, y);
}

/**
 * The score dial of the report's header: a faint track, the arc of the score on it, the score
 * and its caption. The score is the plain reading, without the "≈" that marks a quick check's
 * estimate in badges: the dial is the score itself, not a badge standing for it.
 */
export function drawDial(
  writer: PageWriter,
  page: PDFPage,
  overall: OverallScore,
  i18n: I18n,
): void {
  const centre = { x: DIAL_LEFT + DIAL_SIZE / 2, y: DIAL_TOP - DIAL_SIZE / 2 };
  drawArc(
    page,
    centre,
    RADIUS,
    { from: START_ANGLE, sweep: FULL_SWEEP },
    { colour: palette.cream, width: STROKE, opacity: 0.16 },
  );
  const fraction = pdfDialFraction(overall);
  if (fraction > 0.01) {
    const sweep = FULL_SWEEP * Math.min(1, fraction);
    drawArc(
      page,
      centre,
      RADIUS,
      { from: START_ANGLE, sweep },
      { colour: palette.amber, width: STROKE },
    );
  }
  const score = scoreOf(overall).text;
  const scoreStyle = {
    role: 'serifBold',
    size: Array.from(score).length > 3 ? 26 : 32,
    colour: palette.amber,
  } as const;
  centredText(writer, page, score, scoreStyle, centre.x, centre.y - 4);
  const caption = dialCaption(overall, i18n);
  const captionStyle = { role: 'sans', size: 8, colour: palette.creamMuted } as const;
  if (caption !== '') centredText(writer, page, caption, captionStyle, centre.x, centre.y - 20);
}
