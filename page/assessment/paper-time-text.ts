import type { PaperRecord } from '../documents/document-record';
import { paperSecondsUsed } from '../documents/paper-time';
import type { I18n } from '../i18n/bind-i18n';

/** The time a paper took: "52 min of 60 min", or the minutes alone for an untimed paper. */
export function paperTimeText(i18n: I18n, paper: PaperRecord, now: number): string {
  const { m, plural, fmt } = i18n;
  const used = plural(m.common.minutes, Math.round(paperSecondsUsed(paper, now) / 60));
  if (paper.minutes <= 0) return used;
  return fmt(m.paper.report.timeUsed, { used, allowed: plural(m.common.minutes, paper.minutes) });
}
