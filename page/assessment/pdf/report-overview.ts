import { bandName, levelName } from '../../documents/bands-and-levels';
import { formatBand } from '../../documents/format-band';
import type { I18n } from '../../i18n/bind-i18n';
import type { AssessmentResult, OverallScore } from '../assessment-result';
import { isBandScale } from '../band-scale';
import { COLUMN_WIDTH, COLUMN_X } from './geometry';
import type { PageWriter } from './page-writer';
import { palette } from './palette';
import { roundedRectangle } from './shapes';
import { upperCase } from './upper-case';

const FOCUS_X = 73;
const FOCUS_WIDTH = 449.28;
const FOCUS_STYLE = { role: 'sans', size: 9.6, colour: palette.ink } as const;

/** The words above the summary: the result's own label, else the name of its level or band. */
export function headline(overall: OverallScore, i18n: I18n): string {
  if (overall.label !== '') return overall.label;
  const level = levelName(overall.level, i18n.m);
  if (level !== null) return level;
  if (!isBandScale(overall)) return '';
  return bandName(overall.band ?? overall.score, i18n.m) ?? '';
}

function bandUpTarget(target: unknown): string {
  if (typeof target === 'number') return formatBand(target);
  return target === undefined || target === null ? '' : String(target);
}

function bandUpBox(writer: PageWriter, bandUp: Record<string, unknown>, i18n: I18n): void {
  const focus = String(bandUp.focus);
  writer.gap(10);
  const height = 14 * writer.lineCount(focus, FOCUS_STYLE, FOCUS_WIDTH) + 36;
  writer.ensure(height);
  const top = writer.y;
  roundedRectangle(
    writer.page,
    { x: COLUMN_X, y: top - height, width: COLUMN_WIDTH, height },
    8,
    palette.bandUp,
  );
  const label = i18n.fmt(i18n.m.pdf.bandUp, { target: bandUpTarget(bandUp.target) });
  const labelStyle = { role: 'sansBold', size: 7.5, colour: palette.clay } as const;
  writer.draw(upperCase(label), labelStyle, FOCUS_X, top - 16);
  writer.y = top - 23;
  writer.text(focus, FOCUS_STYLE, { x: FOCUS_X, width: FOCUS_WIDTH, leading: 14 });
  writer.gap(16);
}

/** The headline and summary under the header, and what it takes to reach the next band. */
export function layOutOverview(writer: PageWriter, result: AssessmentResult, i18n: I18n): void {
  const { overall } = result;
  const title = headline(overall, i18n);
  if (title !== '')
    writer.text(title, { role: 'serifBold', size: 19, colour: palette.ink }, { leading: 24 });
  if (overall.summary !== '') {
    writer.gap(4);
    writer.text(
      overall.summary,
      { role: 'sans', size: 10, colour: palette.muted },
      { leading: 15 },
    );
  }
  const bandUp = result.band_up;
  if (bandUp && bandUp.focus !== undefined && bandUp.focus !== null)
    bandUpBox(writer, bandUp, i18n);
}
