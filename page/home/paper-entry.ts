import { paperBandOf, paperBandText } from '../assessment/paper-band';
import { paperTimeText } from '../assessment/paper-time-text';
import { scoreText } from '../assessment/score';
import type { LibraryDocument, PaperRecord } from '../documents/document-record';
import { isPaperOver } from '../documents/paper-time';
import type { I18n } from '../i18n/bind-i18n';
import { navigate } from '../shell/route';

/** A paper as a row shows it: its tasks, its time and its writing band. */
export interface PaperEntryView {
  readonly paper: PaperRecord;
  readonly tasks: readonly LibraryDocument[];
}

/** The paper's writing band as its badge reads, or null for a CEFR paper or one not yet banded. */
export function paperBadge(entry: PaperEntryView): string | null {
  const paperBand = paperBandOf(entry.tasks);
  return paperBand ? paperBandText(paperBand) : null;
}

/** "Task 1 · 6.0": a task's short name and, once assessed, its newest result. */
export function taskChipText(i18n: I18n, task: LibraryDocument): string {
  const name = i18n.m.taskShort[task.task];
  const newest = task.assessments[0];
  return newest ? `${name} · ${scoreText(newest.result)}` : name;
}

/** How far the paper got: the time it took, or that it is still in progress. */
export function paperProgressText(i18n: I18n, paper: PaperRecord, now: number): string {
  return isPaperOver(paper, now) ? paperTimeText(i18n, paper, now) : i18n.m.paper.rows.inProgress;
}

/** Opens a paper: its first task while it runs, its report once it is over. */
export function openPaper(entry: PaperEntryView): void {
  const first = entry.tasks[0];
  if (!first) return;
  const over = isPaperOver(entry.paper, Date.now());
  navigate({ screen: over ? 'paper' : 'editor', docId: first.id });
}
