import type { AssessmentIssue } from '../assessment-result';
import { markEssay, type MarkedPiece } from '../mark-essay';
import { issueColours, palette } from './palette';
import type { TextToken } from './text-token';

/** The essay as paragraphs of tokens, and the issues that got a number, in number order. */
export interface NumberedEssay {
  readonly paragraphs: readonly (readonly TextToken[])[];
  /** Indexes into the result's issues; the issue numbered n is at place n − 1. */
  readonly numbered: readonly number[];
}

const ESSAY_SIZE = 11;

function pieceToken(piece: MarkedPiece, issues: readonly AssessmentIssue[]): TextToken {
  // Inside a paragraph a single line break reads as a space, as it does on the report screen.
  const text = piece.text.replace(/\n/g, ' ');
  const base = { text, role: 'serif', size: ESSAY_SIZE, colour: palette.ink } as const;
  return piece.issue === null ? base : { ...base, mark: issueColours[issues[piece.issue].type] };
}

/**
 * The assessed essay with every issue that could be found marked in its colour and followed by
 * its number. Numbers run in the order the marks appear in the text. A mark split across two
 * paragraphs gets its number after its second part.
 */
export function numberedEssay(text: string, issues: readonly AssessmentIssue[]): NumberedEssay {
  const marked = markEssay(text, issues);
  const pieces = marked.flat();
  const numbered: number[] = [];
  let place = 0;
  const paragraphs = marked.map((paragraph) =>
    paragraph.flatMap((piece) => {
      const next = pieces[++place];
      const token = pieceToken(piece, issues);
      if (piece.issue === null || next?.issue === piece.issue) return [token];
      numbered.push(piece.issue);
      const colour = issueColours[issues[piece.issue].type];
      const number = {
        text: String(numbered.length),
        role: 'sansBold',
        size: ESSAY_SIZE,
        colour,
        sup: true,
      } as const;
      return [token, number];
    }),
  );
  return { paragraphs, numbered };
}
