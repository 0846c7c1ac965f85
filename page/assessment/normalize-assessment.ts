import {
  issueTypes,
  type AssessmentIssue,
  type AssessmentResult,
  type AssessmentRewrite,
  type CriterionScore,
  type IssueType,
  type OverallScore,
  type WordCountCheck,
} from './assessment-result';
import {
  isPresent,
  isRawObject,
  nonBlankTexts,
  numberOf,
  numberOr,
  rawObjects,
  textOf,
  type RawObject,
} from './raw-values';

function overallOf(raw: RawObject): OverallScore {
  const level = isPresent(raw.level) ? (textOf(raw.level) ?? null) : null;
  return {
    score: numberOr(raw.score, numberOr(raw.band, 0)),
    scale: scaleOf(raw),
    band: bandOf(raw),
    level,
    label: textOf(raw.label) ?? '',
    summary: textOf(raw.summary) ?? '',
  };
}

function scaleOf(raw: RawObject): string {
  if (isPresent(raw.scale)) return textOf(raw.scale) ?? '';
  const level = textOf(raw.level);
  return level ? 'cefr' : 'ielts_band';
}

// A stored result whose scale was derived as "ielts_band" gets its band from the score on the
// next reading, because its scale is then given rather than derived.
function bandOf(raw: RawObject): number | null {
  if (isPresent(raw.band)) return bandOrNull(raw.band);
  if (raw.scale === 'ielts_band') return bandOrNull(raw.score);
  return null;
}

function bandOrNull(value: unknown): number | null {
  const number = numberOf(value);
  return isPresent(value) && !Number.isNaN(number) ? number : null;
}

function criterionOf(raw: RawObject): CriterionScore {
  const key = textOf(raw.key) ?? '';
  return {
    key,
    name: textOf(raw.name) ?? key,
    score: numberOr(raw.score, 0),
    max: numberOr(raw.max, 9),
    summary: textOf(raw.summary) ?? '',
    strengths: nonBlankTexts(raw.strengths),
    improvements: nonBlankTexts(raw.improvements),
  };
}

function issueTypeOf(value: unknown): IssueType {
  return (issueTypes as readonly unknown[]).includes(value) ? (value as IssueType) : 'style';
}

function issuesOf(value: unknown): AssessmentIssue[] {
  return rawObjects(value)
    .filter((raw) => typeof raw.quote === 'string' && raw.quote !== '')
    .map((raw) => ({
      quote: raw.quote as string,
      type: issueTypeOf(raw.type),
      severity: raw.severity === 'major' ? 'major' : 'minor',
      suggestion: textOf(raw.suggestion) ?? '',
      explanation: textOf(raw.explanation) ?? '',
    }));
}

function rewritesOf(value: unknown): AssessmentRewrite[] {
  return rawObjects(value)
    .filter((raw) => typeof raw.original === 'string' && typeof raw.improved === 'string')
    .map((raw) => ({
      original: raw.original as string,
      improved: raw.improved as string,
      why: textOf(raw.why) ?? '',
    }));
}

function wordCountOf(value: unknown): WordCountCheck {
  const raw = isRawObject(value) ? value : {};
  return {
    count: numberOr(raw.count, 0),
    minimum: numberOr(raw.minimum, 0),
    ok: raw.ok !== false,
  };
}

/** A member that is kept only when it is text, and left out otherwise. */
function textMember<K extends string>(key: K, value: unknown): Partial<Record<K, string>> {
  return typeof value === 'string' ? ({ [key]: value } as Record<K, string>) : {};
}

/**
 * Reads a centre's raw result into the shape every reader relies on, or null when it is not a
 * JSON object. Each field is formed on its own, so one odd member never loses the others; and
 * a result that went through this once comes out the same the second time.
 */
export function normalizeAssessment(raw: unknown): AssessmentResult | null {
  if (!isRawObject(raw)) return null;
  return {
    ...textMember('exam', raw.exam),
    ...textMember('task', raw.task),
    mode: raw.mode === 'quick' ? 'quick' : 'full',
    ...textMember('model', raw.model),
    overall: overallOf(isRawObject(raw.overall) ? raw.overall : {}),
    criteria: rawObjects(raw.criteria).map(criterionOf),
    word_count: wordCountOf(raw.word_count),
    issues: issuesOf(raw.issues),
    rewrites: rewritesOf(raw.rewrites),
    next_steps: nonBlankTexts(raw.next_steps),
    band_up: isRawObject(raw.band_up) ? { ...raw.band_up } : null,
    created_at: typeof raw.created_at === 'string' ? raw.created_at : new Date().toISOString(),
  };
}
