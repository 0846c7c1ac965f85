// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { CriterionScore } from '../assessment/assessment-result';
import { testDocument } from '../documents/test-documents';
import { band, cefrLevel, testAssessment } from '../home/test-assessments';
import { criterionTrends, levelTimeline } from './criterion-trends';
import { readExamPlan, readLearnedPatterns } from './exam-plan';
import { quoteInContext } from './sentence-context';

describe('quoteInContext', () => {
  const text = 'Cities grow. Many people is moving there!\n\nPeople is happy. Another one.';
  it.each([
    ['the sentence around the quote', 'people is', ['Many ', 'people is', ' moving there!']],
    ['a sentence that opens a paragraph', 'People is', ['', 'People is', ' happy.']],
    ['a quote inside a longer word is not taken', 'ties', null],
  ])('%s', (_, quote, parts) => {
    const found = quoteInContext(text, quote);
    expect(found && [found.before, found.quote, found.after]).toEqual(parts);
  });
});

describe('readExamPlan', () => {
  it.each([
    [
      'a full IELTS plan',
      { exam: 'ielts_academic', date: '2027-05-20', target: 7 },
      { exam: 'ielts_academic', date: '2027-05-20', target: 7 },
    ],
    [
      'a CEFR level',
      { exam: 'cefr', date: '', target: 'B2' },
      { exam: 'cefr', date: '', target: 'B2' },
    ],
    [
      'a band for CEFR is dropped',
      { exam: 'cefr', target: 6.5 },
      { exam: 'cefr', date: '', target: null },
    ],
    [
      'a band that is not a half step',
      { exam: 'ielts_general', target: 6.3 },
      { exam: 'ielts_general', date: '', target: null },
    ],
    [
      'a date that does not exist',
      { exam: 'ielts_general', date: '2027-02-30' },
      { exam: 'ielts_general', date: '', target: null },
    ],
    ['free writing is no exam', { exam: 'free' }, null],
    ['not a record', 'ielts', null],
  ])('%s', (_, stored, plan) => {
    expect(readExamPlan(stored)).toEqual(plan);
  });

  it('keeps only texts as learned keys', () => {
    expect([...readLearnedPatterns(['a→b', 3, null])]).toEqual(['a→b']);
    expect(readLearnedPatterns({ 'a→b': true }).size).toBe(0);
  });
});

function criterion(key: string, score: number): CriterionScore {
  return {
    key,
    name: key.toUpperCase(),
    score,
    max: 9,
    summary: '',
    strengths: [],
    improvements: [],
  };
}

function banded(day: number, scores: [string, number][]) {
  const stored = testAssessment(band(6), `2026-01-0${day}T10:00:00.000Z`);
  const criteria = scores.map(([key, score]) => criterion(key, score));
  return { ...stored, result: { ...stored.result, criteria } };
}

describe('criterionTrends', () => {
  it('draws each criterion oldest first and names the one lowest most often', () => {
    const documents = [
      testDocument({
        assessments: [
          banded(3, [
            ['ta', 6],
            ['cc', 6],
            ['lr', 5.5],
            ['gra', 5],
          ]),
        ],
      }),
      testDocument({
        assessments: [
          banded(2, [
            ['ta', 6],
            ['cc', 6],
            ['lr', 6],
            ['gra', 5],
          ]),
          banded(1, [
            ['ta', 5],
            ['cc', 6],
            ['lr', 6],
            ['gra', 5],
          ]),
          testAssessment(cefrLevel('B2', 70), '2026-01-04T10:00:00.000Z'),
        ],
      }),
    ];
    const trends = criterionTrends(documents);
    expect(trends.lines.find((line) => line.key === 'gra')!.values).toEqual([5, 5, 5]);
    // Task achievement ties with grammar on the first day and is listed first.
    expect(trends.weakest).toBe('gra');
    expect(levelTimeline(documents).map((point) => [point.level, point.position])).toEqual([
      ['B2', 4],
    ]);
  });

  it('draws task achievement and task response as one line', () => {
    const documents = [
      testDocument({
        assessments: [
          banded(2, [
            ['task_response', 6],
            ['lr', 7],
          ]),
        ],
      }),
      testDocument({
        assessments: [
          banded(1, [
            ['task_achievement', 5],
            ['lr', 7],
          ]),
        ],
      }),
    ];
    const trends = criterionTrends(documents);
    expect(trends.lines.map((line) => [line.key, line.criterion, line.values])).toEqual([
      ['task', 'task_response', [5, 6]],
      ['lr', 'lr', [7, 7]],
    ]);
    expect(trends.weakest).toBe('task');
  });

  it('names nothing without band assessments', () => {
    expect(criterionTrends([testDocument()]).weakest).toBeNull();
  });
});
