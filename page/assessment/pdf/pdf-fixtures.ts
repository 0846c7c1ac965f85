import type { AssessmentIssue, AssessmentResult } from '../assessment-result';
import type { LibraryDocument, StoredAssessment } from '../../documents/document-record';
import { testDocument } from '../../documents/test-documents';

/** The paragraphs of a plausible IELTS Task 2 essay, with the slips the issues below quote. */
export const ESSAY_PARAGRAPHS = [
  'In recent years, many peoples have argued that public transport should be free for everyone. Although this idea sounds attractive, I believe that the costs would outweigh the benefits for most cities.',
  'On the one hand, free buses and trains would encourage more people to leave their cars at home. This would reduce trafic in city centres and improve the quality of air, which is a serious problem in many developing countries.',
  'On the other hand, somebody has to pay for the drivers, the fuel and the repairs. If passengers do not pay, the money must come from taxes, and this means that people who never use public transport are paying for others.',
  'Furthermore, free services is often overcrowded. When something costs nothing, people use it even for very short trips that they could easily walk, and the quality of the service falls for everyone who really depends on it.',
  'In conclusion, while free public transport has clear advantages for the environment, I think a better solution is to keep fares low and to offer discounts for students, pensioners and people on low incomes.',
];

export const ESSAY_TEXT = ESSAY_PARAGRAPHS.join('\n\n');

export const ESSAY_ISSUES: AssessmentIssue[] = [
  {
    quote: 'many peoples',
    type: 'grammar',
    severity: 'major',
    suggestion: 'many people',
    explanation: '“People” is already plural.',
  },
  {
    quote: 'trafic',
    type: 'spelling',
    severity: 'minor',
    suggestion: 'traffic',
    explanation: 'Traffic is spelt with two f’s.',
  },
  {
    quote: 'free services is',
    type: 'grammar',
    severity: 'major',
    suggestion: 'free services are',
    explanation: 'A plural subject takes a plural verb.',
  },
  {
    quote: 'somebody has to pay',
    type: 'style',
    severity: 'minor',
    suggestion: 'someone must pay',
    explanation: 'A more formal phrasing suits an essay.',
  },
  {
    quote: 'the quality of air',
    type: 'vocabulary',
    severity: 'minor',
    suggestion: 'air quality',
    explanation: 'The usual collocation is “air quality”.',
  },
  {
    quote: 'Furthermore,',
    type: 'coherence',
    severity: 'minor',
    suggestion: 'Furthermore,',
    explanation: 'A good linking word; keep it.',
  },
];

export function essayResult(fields: Partial<AssessmentResult> = {}): AssessmentResult {
  return {
    exam: 'ielts_academic',
    task: 'task2',
    mode: 'full',
    model: 'reader-model-2-1',
    overall: {
      score: 6.5,
      scale: 'ielts_band',
      band: 6.5,
      level: null,
      label: '',
      summary: 'A clear position with relevant ideas; accuracy slips in places.',
    },
    criteria: [
      {
        key: 'task_response',
        name: 'Task response',
        score: 7,
        max: 9,
        summary: 'The position is clear throughout.',
        strengths: ['A clear opinion in the introduction.'],
        improvements: ['Extend the examples in the body.'],
      },
      {
        key: 'coherence_cohesion',
        name: 'Coherence',
        score: 6.5,
        max: 9,
        summary: 'Paragraphs are logical.',
        strengths: ['Good paragraphing.'],
        improvements: ['Vary the linking words.'],
      },
      {
        key: 'lexical_resource',
        name: 'Lexis',
        score: 6,
        max: 9,
        summary: 'Adequate range.',
        strengths: [],
        improvements: ['Use more precise collocations.'],
      },
      {
        key: 'grammatical_range_accuracy',
        name: 'Grammar',
        score: 6,
        max: 9,
        summary: 'Some agreement errors.',
        strengths: ['Complex sentences are attempted.'],
        improvements: [],
      },
    ],
    word_count: { count: 212, minimum: 250, ok: false },
    issues: ESSAY_ISSUES,
    rewrites: [
      {
        original: 'This would reduce trafic in city centres.',
        improved: 'This would ease congestion in city centres.',
        why: 'A more precise verb and noun.',
      },
    ],
    next_steps: [
      'Check subject–verb agreement in every sentence.',
      'Learn five collocations about the environment.',
    ],
    band_up: {
      target: 7,
      focus: 'Develop each main idea with a specific example and check agreement.',
    },
    created_at: '2025-03-07T09:00:00.000Z',
    ...fields,
  };
}

export function essayAssessment(
  fields: Partial<StoredAssessment> = {},
  result: Partial<AssessmentResult> = {},
): StoredAssessment {
  return {
    id: 'a-1',
    clientRef: 'ref-1',
    createdAt: '2025-03-07T09:00:00.000Z',
    mode: 'full',
    exam: 'ielts_academic',
    task: 'task2',
    feedbackLanguage: 'en',
    text: ESSAY_TEXT,
    wordCount: 212,
    result: essayResult(result),
    ...fields,
  };
}

export function essayDocument(fields: Partial<LibraryDocument> = {}): LibraryDocument {
  return testDocument({
    title: 'Free public transport',
    prompt:
      'Some people think that public transport should be free for everyone. To what extent do you agree or disagree?',
    content: ESSAY_PARAGRAPHS.map((paragraph) => `<p>${paragraph}</p>`).join(''),
    words: 212,
    assessments: [essayAssessment()],
    ...fields,
  });
}

/**
 * A long assessment whose report runs to five pages: criteria, the essay four times over with
 * the slips of its first three copies marked, a rewrite and the next steps.
 */
export function longReportDocument(): LibraryDocument {
  const text = [ESSAY_TEXT, ESSAY_TEXT, ESSAY_TEXT, ESSAY_TEXT].join('\n\n');
  const issues = [...ESSAY_ISSUES, ...ESSAY_ISSUES, ...ESSAY_ISSUES];
  const assessment = essayAssessment(
    { text, wordCount: 848 },
    { issues, word_count: { count: 848, minimum: 250, ok: true } },
  );
  return essayDocument({ assessments: [assessment], words: 848 });
}
