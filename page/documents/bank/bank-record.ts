import type { Visual, VisualKind } from '../visual/visual-record';

// The question bank: every sample question of the app, written for it, each tagged with the
// kind of question it is and what it is about. The texts are English whatever the language of
// the interface, as the exams are; the names of the kinds and topics come from the catalogs.

/** The five kinds of essay of the structures, shared by IELTS Task 2 and the CEFR essay. */
export type EssayType = 'opinion' | 'discussion' | 'problem' | 'advantages' | 'two_part';

/** The register of an IELTS General Training letter. */
export type LetterRegister = 'formal' | 'semi_formal' | 'informal';

/** What a CEFR letter is written for. */
export type LetterPurpose =
  | 'apology'
  | 'advice'
  | 'invitation'
  | 'thanks'
  | 'complaint'
  | 'request'
  | 'suggestion'
  | 'application';

/** What a CEFR article does. */
export type ArticleType = 'place' | 'experience' | 'advice' | 'opinion';

export type QuestionType = VisualKind | EssayType | LetterRegister | LetterPurpose | ArticleType;

export const questionTopics = [
  'education',
  'work',
  'technology',
  'environment',
  'health',
  'cities',
  'transport',
  'travel',
  'culture',
  'family',
  'media',
  'economy',
  'food',
  'science',
  'community',
  'language',
  'sport',
] as const;

export type QuestionTopic = (typeof questionTopics)[number];

export interface BankQuestion {
  /** Stable and unique across the bank. */
  readonly id: string;
  readonly type: QuestionType;
  readonly topic: QuestionTopic;
  readonly text: string;
  /** The chart, table, process or maps of an Academic Task 1 question. */
  readonly visual?: Visual;
}
