// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { AssessmentIssue, IssueType } from '../assessment/assessment-result';
import type { LibraryDocument } from '../documents/document-record';
import type { ExamId } from '../documents/exams';
import { testDocument } from '../documents/test-documents';
import { band, testAssessment } from '../home/test-assessments';
import { filterPatterns, mistakePatterns, sortPatterns } from './mistake-patterns';
import { patternKey } from './pattern-key';

function issue(quote: string, suggestion: string, type: IssueType = 'grammar'): AssessmentIssue {
  return { quote, suggestion, type, severity: 'major', explanation: '' };
}

let day = 0;
/** A draft whose latest assessment, made a day after the previous draft's, has these issues. */
function draft(issues: AssessmentIssue[], exam: ExamId = 'ielts_academic'): LibraryDocument {
  day += 1;
  const stored = testAssessment(band(6), new Date(Date.UTC(2026, 0, day)).toISOString());
  return testDocument({
    id: `d${day}`,
    exam,
    assessments: [{ ...stored, id: `a${day}`, result: { ...stored.result, issues } }],
  });
}

describe('patternKey', () => {
  it.each([
    ['case', issue('People is', 'people are'), issue('people is', 'People are'), true],
    [
      'punctuation around',
      issue('people is,', 'people are.'),
      issue('“people is”', 'people are'),
      true,
    ],
    ['spacing', issue('people  is', 'people are'), issue(' people is ', 'people are'), true],
    ['apostrophes', issue('dont’ know', 'don’t know'), issue("dont' know", "don't know"), true],
    [
      'another correction',
      issue('people is', 'people are'),
      issue('people is', 'the people is'),
      false,
    ],
    ['another quote', issue('people is', 'people are'), issue('peoples is', 'people are'), false],
  ])('%s', (_, a, b, same) => {
    expect(patternKey(a) === patternKey(b)).toBe(same);
  });

  it('gives no key to an issue without a quote', () => {
    expect(patternKey(issue(' . ', 'Answer every part'))).toBeNull();
  });
});

describe('mistakePatterns', () => {
  it('groups one correction over sentences and drafts, keeping other corrections apart', () => {
    const patterns = mistakePatterns([
      draft([issue('people is', 'people are'), issue('People is', 'people are')]),
      draft([issue('people is.', 'people are'), issue('people is', 'persons are')]),
    ]);
    const main = patterns.find((pattern) => pattern.suggestion === 'people are')!;
    expect(main.occurrences).toHaveLength(3);
    expect(main.drafts).toBe(2);
    expect(patterns).toHaveLength(2);
  });

  it('reads only the latest assessment of each draft', () => {
    const document = draft([issue('people is', 'people are')]);
    const older = { ...document.assessments[0], id: 'old', createdAt: '2020-01-01T00:00:00.000Z' };
    const olderResult = { ...older.result, issues: [issue('more easier', 'easier')] };
    const patterns = mistakePatterns([
      { ...document, assessments: [document.assessments[0], { ...older, result: olderResult }] },
    ]);
    expect(patterns.map((pattern) => pattern.quote)).toEqual(['people is']);
  });

  const slip = () => issue('people is', 'people are');
  it.each([
    ['in the last of three drafts', [[slip()], [], [], [slip()]], false],
    ['three drafts without it', [[slip()], [slip()], [], [], []], true],
    ['only two drafts without it', [[slip()], [slip()], [], []], false],
    ['never followed by other drafts', [[slip()], [slip()], [slip()]], false],
  ])('fixed: %s', (_, issueLists, fixed) => {
    const patterns = mistakePatterns(issueLists.map((issues) => draft(issues)));
    expect(patterns[0].fixed).toBe(fixed);
  });

  it('sorts newest first or most frequent first', () => {
    const patterns = mistakePatterns([
      draft([issue('people is', 'people are')]),
      draft([issue('people is', 'people are')]),
      draft([issue('more easier', 'easier', 'vocabulary')]),
    ]);
    expect(sortPatterns(patterns, 'newest').map((p) => p.quote)).toEqual([
      'more easier',
      'people is',
    ]);
    expect(sortPatterns(patterns, 'frequent').map((p) => p.quote)).toEqual([
      'people is',
      'more easier',
    ]);
  });

  it('filters by type, exam and learned, counting only the chosen exam', () => {
    const patterns = mistakePatterns([
      draft([issue('people is', 'people are')], 'cefr'),
      draft([issue('people is', 'people are'), issue('more easier', 'easier', 'vocabulary')]),
    ]);
    const all = { type: 'all', exam: 'all', showLearned: true } as const;
    const none = new Set<string>();
    const byExam = filterPatterns(patterns, { ...all, exam: 'cefr' }, none);
    expect(byExam.map((p) => [p.quote, p.drafts])).toEqual([['people is', 1]]);
    expect(filterPatterns(patterns, { ...all, type: 'vocabulary' }, none)).toHaveLength(1);
    const learned = new Set([patterns[0].key]);
    expect(filterPatterns(patterns, { ...all, showLearned: false }, learned)).toHaveLength(1);
    expect(filterPatterns(patterns, all, learned)).toHaveLength(2);
  });
});
