// A small library that reaches every part of the interface that the accessibility tests look
// at: a draft with a full band report, an earlier quick check (so the report draws its history
// chart), corrections, rewrites and next steps; a letter with a CEFR level; a fresh draft
// long enough to be sent for assessment; and a Task 1 draft whose question carries a chart.

const ESSAY = [
  'Many people believes that cities should ban cars from their centres. In my opinion, this idea have clear benefits for health and for the streets.',
  'Firstly, the air becomes cleaner when fewer cars drive through narrow streets. Secondly, people walk more, and shops near the centre gain customers.',
  'To conclude, a city without cars in its centre is a calmer place to live.',
];

const FRESH = [
  'Working from home has changed how many families spend their days. Parents save the hours they once lost in traffic, and they can share meals with their children more often than before.',
  'However, the home is not always a quiet office. Small flats leave little room for a desk, and the line between work and rest becomes hard to draw. Some workers feel lonely without colleagues around them.',
  'In my view, the best answer is a mix: two or three days at home and the rest in an office, so that people keep both the calm of home and the ideas that come from meeting others.',
];

const paragraphs = (list) => list.map((text) => `<p>${text}</p>`).join('');
const words = (list) => list.join(' ').split(/\s+/).length;

const HOUR = 3_600_000;

function bandResult(mode, band, createdAt) {
  return {
    exam: 'ielts_academic',
    task: 'task2',
    mode,
    model: 'reader-model-2',
    overall: { score: band, scale: 'ielts_band', band, label: '', summary: 'A clear position.' },
    criteria:
      mode === 'full'
        ? [
            ['task_response', 6.5],
            ['coherence_cohesion', 6],
            ['lexical_resource', 7],
            ['grammatical_range_accuracy', 5.5],
          ].map(([key, score]) => ({
            key,
            name: key,
            score,
            max: 9,
            summary: 'Mostly accurate.',
            strengths: ['A clear idea'],
            improvements: ['Check agreement'],
          }))
        : [],
    word_count: { count: words(ESSAY), minimum: 250, ok: false },
    issues: [
      {
        quote: 'Many people believes',
        type: 'grammar',
        severity: 'major',
        suggestion: 'Many people believe',
        explanation: 'A plural subject takes a plural verb.',
      },
      {
        quote: 'this idea have',
        type: 'grammar',
        severity: 'minor',
        suggestion: 'this idea has',
        explanation: '',
      },
      {
        quote: 'Firstly,',
        type: 'coherence',
        severity: 'minor',
        suggestion: 'To begin with,',
        explanation: 'A less mechanical opening.',
      },
    ],
    rewrites:
      mode === 'full'
        ? [
            {
              original:
                'In my opinion, this idea have clear benefits for health and for the streets.',
              improved: 'In my view, the idea brings clear benefits to health and to the streets.',
              why: 'More precise and grammatical.',
            },
          ]
        : [],
    next_steps: mode === 'full' ? ['Check every verb against its subject.'] : [],
    band_up: mode === 'full' ? { target: 7, focus: 'Subject–verb agreement.' } : null,
    created_at: createdAt,
  };
}

function stored(id, result, text) {
  return {
    id,
    clientRef: `ref-${id}`,
    createdAt: result.created_at,
    mode: result.mode,
    exam: result.exam,
    task: result.task,
    feedbackLanguage: 'en',
    text,
    wordCount: result.word_count.count,
    result,
  };
}

/** The library file's text, with times relative to now. */
export function accessibilityLibrary() {
  const now = Date.now();
  const at = (hours) => new Date(now - hours * HOUR).toISOString();
  const base = {
    exam: 'ielts_academic',
    task: 'task2',
    notes: '',
    target: 250,
    timerMinutes: 40,
    timeSpent: 900,
    createdAt: now - 40 * HOUR,
    pending: null,
  };
  const essayText = ESSAY.join('\n\n');
  const essay = {
    ...base,
    id: 'essay',
    title: 'Cars in the city centre',
    prompt: 'Some people think cars should be banned from city centres. Do you agree?',
    content: paragraphs(ESSAY),
    words: words(ESSAY),
    updatedAt: now - HOUR,
    assessments: [
      stored('full', bandResult('full', 6.5, at(2)), essayText),
      stored('quick', bandResult('quick', 6, at(26)), essayText),
    ],
  };
  const letterResult = {
    ...bandResult('full', 0, at(50)),
    exam: 'cefr',
    task: 'essay',
    overall: { score: 68, scale: 'cefr', level: 'B2', summary: 'A confident essay.' },
    word_count: { count: words(ESSAY), minimum: 150, ok: true },
  };
  const letter = {
    ...essay,
    id: 'letter',
    title: 'A letter to Malika',
    exam: 'cefr',
    task: 'essay',
    updatedAt: now - 3 * HOUR,
    assessments: [stored('level', letterResult, essayText)],
  };
  const fresh = {
    ...base,
    id: 'fresh',
    title: 'Working from home',
    prompt: 'Is working from home good for families? Give your opinion.',
    content: paragraphs(FRESH),
    words: words(FRESH),
    updatedAt: now - 5 * HOUR,
    assessments: [],
  };
  const chart = {
    ...base,
    id: 'chart',
    task: 'task1',
    target: 150,
    timerMinutes: 20,
    title: 'Visitors to a museum',
    prompt: 'The chart shows visitors to a museum from 2020 to 2022. Summarise the information.',
    visual: {
      kind: 'bar',
      title: 'Visitors to a museum',
      units: 'thousands',
      categories: ['2020', '2021', '2022'],
      series: [
        { name: 'Adults', values: [10, 12.5, 15] },
        { name: 'Children', values: [4, 6, 9] },
      ],
    },
    content: '',
    words: 0,
    updatedAt: now - 7 * HOUR,
    assessments: [],
  };
  return JSON.stringify({
    format: 'writer.library',
    version: 2,
    savedAt: new Date(now).toISOString(),
    documents: [essay, letter, fresh, chart],
    activity: { [new Date(now).toISOString().slice(0, 10)]: 140 },
  });
}
