import { paperBandOf } from '../assessment/paper-band';
import { scoreOf } from '../assessment/score';
import type { LibraryDocument, PaperRecord } from '../documents/document-record';
import type { ExamId } from '../documents/exams';
import { latestResult } from './latest-result';

/** One row of a list of drafts: a draft of its own, or a whole paper with its tasks. */
export type DraftEntry =
  | { readonly kind: 'draft'; readonly id: string; readonly document: LibraryDocument }
  | {
      readonly kind: 'paper';
      readonly id: string;
      readonly paper: PaperRecord;
      readonly tasks: readonly LibraryDocument[];
    };

function taskPosition(document: LibraryDocument): number {
  return document.paper?.tasks.indexOf(document.id) ?? 0;
}

/**
 * The library as rows: each paper of several tasks once, where its first task stands, with its
 * tasks in exam order; every other document as itself. A single task written under exam
 * conditions is a paper of one task and stays a row of its own.
 */
export function draftEntries(documents: readonly LibraryDocument[]): DraftEntry[] {
  const entries: DraftEntry[] = [];
  const papers = new Map<string, LibraryDocument[]>();
  for (const document of documents) {
    const paper = document.paper;
    if (!paper || paper.tasks.length < 2) {
      entries.push({ kind: 'draft', id: document.id, document });
      continue;
    }
    const tasks = papers.get(paper.id);
    if (tasks) {
      tasks.push(document);
      continue;
    }
    const first = [document];
    papers.set(paper.id, first);
    entries.push({ kind: 'paper', id: paper.id, paper, tasks: first });
  }
  for (const tasks of papers.values()) tasks.sort((a, b) => taskPosition(a) - taskPosition(b));
  return entries;
}

function documentsOf(entry: DraftEntry): readonly LibraryDocument[] {
  return entry.kind === 'draft' ? [entry.document] : entry.tasks;
}

/** When anything in the row was last edited. */
export function entryUpdatedAt(entry: DraftEntry): number {
  return Math.max(...documentsOf(entry).map((document) => document.updatedAt));
}

export function entryTitle(entry: DraftEntry): string {
  return entry.kind === 'draft' ? entry.document.title : entry.paper.title;
}

export function entryExam(entry: DraftEntry): ExamId {
  return entry.kind === 'draft' ? entry.document.exam : entry.paper.exam;
}

/** What a search looks through: the row's title and every question and title in it. */
export function entrySearchText(entry: DraftEntry): string {
  const parts = documentsOf(entry).flatMap((document) => [document.title, document.prompt]);
  return [entryTitle(entry), ...parts].join(' ');
}

/** The score the row is ranked by: a paper's writing band, a draft's latest result. */
export function entryValue(entry: DraftEntry): number | null {
  if (entry.kind === 'paper') return paperBandOf(entry.tasks)?.band ?? null;
  const result = latestResult(entry.document);
  return result ? scoreOf(result.overall).value : null;
}

/** Every row, the most recently edited first. */
export function entriesByRecency(entries: readonly DraftEntry[]): DraftEntry[] {
  return [...entries].sort((a, b) => entryUpdatedAt(b) - entryUpdatedAt(a));
}
