import { createContext } from 'preact';
import { useContext } from 'preact/hooks';
import type { LibraryDocument, PaperRecord } from '../documents/document-record';
import { underExamConditions } from '../documents/paper-lock';
import { isPaperOver } from '../documents/paper-time';

/** What the editor allows on a document: everything, or what an exam allows. */
export interface WritingRules {
  /** The paper the document is a task of, if any. */
  readonly paper: PaperRecord | null;
  /** A paper of several tasks, with a bar to move between them. */
  readonly fullPaper: boolean;
  /**
   * Exam conditions are in force: no spell checker, no paste from outside the paper, and the
   * hints, goals, feedback and assessment wait until the paper ends.
   */
  readonly examConditions: boolean;
  /** The paper is over: its text can be read but not changed. */
  readonly locked: boolean;
}

export const freeWriting: WritingRules = {
  paper: null,
  fullPaper: false,
  examConditions: false,
  locked: false,
};

/** The rules for a document at a moment: a paper's depend on whether its time is up. */
export function writingRules(
  document: Pick<LibraryDocument, 'paper'> | undefined,
  now: number,
): WritingRules {
  const paper = document?.paper;
  if (!paper) return freeWriting;
  return {
    paper,
    fullPaper: paper.tasks.length > 1,
    examConditions: underExamConditions(document, now),
    locked: isPaperOver(paper, now),
  };
}

/** The rules of the document open in the editor, for every part of the screen. */
export const WritingRulesContext = createContext<WritingRules>(freeWriting);

export function useWritingRules(): WritingRules {
  return useContext(WritingRulesContext);
}
