// The documents the PDF benchmark builds: an assessment whose report runs to five pages, and a
// 1,000-word essay for the manuscript PDF.
const PARAGRAPHS = [
  'In recent years, many peoples have argued that public transport should be free for everyone. Although this idea sounds attractive, I believe that the costs would outweigh the benefits for most cities.',
  'On the one hand, free buses and trains would encourage more people to leave their cars at home. This would reduce trafic in city centres and improve the quality of air, which is a serious problem in many developing countries.',
  'On the other hand, somebody has to pay for the drivers, the fuel and the repairs. If passengers do not pay, the money must come from taxes, and this means that people who never use public transport are paying for others.',
  'Furthermore, free services is often overcrowded. When something costs nothing, people use it even for very short trips that they could easily walk, and the quality of the service falls for everyone who really depends on it.',
  'In conclusion, while free public transport has clear advantages for the environment, I think a better solution is to keep fares low and to offer discounts for students, pensioners and people on low incomes.',
];

const ISSUES = [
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

const CRITERIA = [
  [
    'task_response',
    7,
    'The position is clear throughout.',
    ['A clear opinion in the introduction.'],
    ['Extend the examples in the body.'],
  ],
  [
    'coherence_cohesion',
    6.5,
    'Paragraphs are logical.',
    ['Good paragraphing.'],
    ['Vary the linking words.'],
  ],
  ['lexical_resource', 6, 'Adequate range.', [], ['Use more precise collocations.']],
  [
    'grammatical_range_accuracy',
    6,
    'Some agreement errors.',
    ['Complex sentences are attempted.'],
    [],
  ],
].map(([key, score, summary, strengths, improvements]) => ({
  key,
  name: key,
  score,
  max: 9,
  summary,
  strengths,
  improvements,
}));

function documentOf(fields) {
  return {
    id: 'bench-doc',
    title: 'Free public transport',
    exam: 'ielts_academic',
    task: 'task2',
    prompt:
      'Some people think that public transport should be free for everyone. To what extent do you agree or disagree?',
    content: '',
    notes: '',
    target: 250,
    timerMinutes: 40,
    timeSpent: 0,
    words: 0,
    createdAt: 1_741_338_000_000,
    updatedAt: 1_741_338_000_000,
    assessments: [],
    pending: null,
    ...fields,
  };
}

/** Criteria, the essay four times over with three copies' slips marked, a rewrite and steps. */
export function fivePageReportDocument() {
  const text = Array(4).fill(PARAGRAPHS.join('\n\n')).join('\n\n');
  const result = {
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
    criteria: CRITERIA,
    word_count: { count: 848, minimum: 250, ok: true },
    issues: [...ISSUES, ...ISSUES, ...ISSUES],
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
  };
  const assessment = {
    id: 'bench-assessment',
    clientRef: 'bench-ref',
    createdAt: '2025-03-07T09:00:00.000Z',
    mode: 'full',
    exam: 'ielts_academic',
    task: 'task2',
    feedbackLanguage: 'en',
    text,
    wordCount: 848,
    result,
  };
  return documentOf({
    content: `<p>${text.split('\n\n').join('</p><p>')}</p>`,
    words: 848,
    assessments: [assessment],
  });
}

/** An essay of exactly 1,000 words in paragraphs of the usual length. */
export function thousandWordDocument() {
  const words = Array(6).fill(PARAGRAPHS.join(' ')).join(' ').split(' ').slice(0, 1000);
  const paragraphs = [];
  for (let at = 0; at < words.length; at += 125)
    paragraphs.push(words.slice(at, at + 125).join(' '));
  return documentOf({
    content: paragraphs.map((paragraph) => `<p>${paragraph}</p>`).join(''),
    words: 1000,
  });
}
