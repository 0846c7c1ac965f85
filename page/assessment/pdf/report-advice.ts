import type { I18n } from '../../i18n/bind-i18n';
import type { AssessmentRewrite } from '../assessment-result';
import { COLUMN_X } from './geometry';
import type { PageWriter } from './page-writer';
import { palette } from './palette';
import { nextBaseline, sectionTitle, smallLabel } from './report-section';

function rewriteLabel(writer: PageWriter, text: string, ink: string): void {
  smallLabel(writer, text, { role: 'sansBold', size: 7, colour: ink });
  writer.gap(11);
}

function rewrite(writer: PageWriter, item: AssessmentRewrite, i18n: I18n): void {
  writer.gap(6);
  writer.ensure(60);
  rewriteLabel(writer, i18n.m.pdf.yours, palette.subtle);
  writer.text(
    item.original,
    { role: 'serif', size: 10.2, colour: palette.muted },
    { leading: 14.5 },
  );
  writer.gap(4);
  writer.ensure(26);
  rewriteLabel(writer, i18n.m.pdf.stronger, palette.success);
  writer.text(item.improved, { role: 'serif', size: 10.2, colour: palette.ink }, { leading: 14.5 });
  if (item.why !== '') {
    writer.gap(2);
    writer.text(item.why, { role: 'sans', size: 8.8, colour: palette.subtle }, { leading: 12.5 });
  }
  writer.gap(6);
  writer.rule();
}

/** Each sentence of the essay beside its stronger version and the reason for the change. */
export function layOutRewrites(
  writer: PageWriter,
  rewrites: readonly AssessmentRewrite[],
  i18n: I18n,
): void {
  if (rewrites.length === 0) return;
  writer.gap(12);
  writer.ensure(70);
  sectionTitle(writer, i18n.m.pdf.rewrites);
  for (const item of rewrites) rewrite(writer, item, i18n);
}

/** The numbered plan of what to practise next. */
export function layOutNextSteps(writer: PageWriter, steps: readonly string[], i18n: I18n): void {
  if (steps.length === 0) return;
  writer.gap(18);
  writer.ensure(60);
  sectionTitle(writer, i18n.m.pdf.nextSteps);
  writer.gap(2);
  const numberStyle = { role: 'serifBold', size: 10.5, colour: palette.clay } as const;
  steps.forEach((step, index) => {
    const baseline = nextBaseline(writer, 14.5);
    writer.draw(`${index + 1}.`, numberStyle, COLUMN_X, baseline);
    writer.text(
      step,
      { role: 'sans', size: 9.8, colour: palette.ink },
      { x: 76, width: 461.28, leading: 14.5 },
    );
    writer.gap(4);
  });
}
