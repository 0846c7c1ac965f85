/** The kinds of correction, in the order of the report's legend and of clearing highlights. */
export const issueTypes = [
  'grammar',
  'vocabulary',
  'spelling',
  'punctuation',
  'style',
  'coherence',
  'task',
] as const;

export type IssueType = (typeof issueTypes)[number];
export type IssueSeverity = 'major' | 'minor';
export type AssessmentMode = 'full' | 'quick';

export interface OverallScore {
  score: number;
  scale: string;
  band: number | null;
  level: string | null;
  label: string;
  summary: string;
}

export interface CriterionScore {
  key: string;
  name: string;
  score: number;
  max: number;
  summary: string;
  strengths: string[];
  improvements: string[];
}

export interface AssessmentIssue {
  quote: string;
  type: IssueType;
  severity: IssueSeverity;
  suggestion: string;
  explanation: string;
}

export interface AssessmentRewrite {
  original: string;
  improved: string;
  why: string;
}

export interface WordCountCheck {
  count: number;
  minimum: number;
  ok: boolean;
}

/**
 * A centre's assessment in the one shape every reader relies on. The field names are the
 * service's own and are stored in the library as they are.
 */
export interface AssessmentResult {
  exam?: string;
  task?: string;
  mode: AssessmentMode;
  model?: string;
  overall: OverallScore;
  criteria: CriterionScore[];
  word_count: WordCountCheck;
  issues: AssessmentIssue[];
  rewrites: AssessmentRewrite[];
  next_steps: string[];
  band_up: Record<string, unknown> | null;
  created_at: string;
}
