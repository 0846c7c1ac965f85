// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { normalizeVisual } from '../visual/normalize-visual';
import type { Shape } from '../visual/scene';
import { textWidth } from '../visual/scene-text';
import { visualScene } from '../visual/visual-scene';
import { questionTopics, type BankQuestion, type QuestionType } from './bank-record';
import { bankQuestions, bankTypes } from './question-bank';

const pairs: [string, string][] = [
  ['ielts_academic', 'task1'],
  ['ielts_academic', 'task2'],
  ['ielts_general', 'task1'],
  ['ielts_general', 'task2'],
  ['cefr', 'informal_letter'],
  ['cefr', 'formal_letter'],
  ['cefr', 'essay'],
  ['cefr', 'article'],
];

const everyQuestion = [...new Set(pairs.flatMap(([exam, task]) => bankQuestions(exam, task)))];

function countByType(questions: readonly BankQuestion[]): Partial<Record<QuestionType, number>> {
  const counts: Partial<Record<QuestionType, number>> = {};
  for (const question of questions) counts[question.type] = (counts[question.type] ?? 0) + 1;
  return counts;
}

describe('the question bank', () => {
  it.each<[string, string, Partial<Record<QuestionType, number>>]>([
    ['ielts_academic', 'task1', { bar: 4, line: 4, pie: 4, table: 4, process: 4, maps: 4 }],
    [
      'ielts_academic',
      'task2',
      { opinion: 6, discussion: 6, problem: 6, advantages: 6, two_part: 6 },
    ],
    ['ielts_general', 'task1', { formal: 6, semi_formal: 5, informal: 5 }],
    ['cefr', 'informal_letter', { apology: 3, advice: 3, invitation: 3, thanks: 3 }],
    ['cefr', 'formal_letter', { complaint: 3, request: 3, suggestion: 3, application: 3 }],
    ['cefr', 'essay', { opinion: 3, discussion: 3, advantages: 3, problem: 3 }],
    ['cefr', 'article', { place: 3, experience: 3, advice: 3, opinion: 3 }],
  ])('holds for %s %s the kinds %j', (exam, task, counts) => {
    expect(countByType(bankQuestions(exam, task))).toEqual(counts);
  });

  it('gives both IELTS papers the same Task 2 essays', () => {
    expect(bankQuestions('ielts_general', 'task2')).toBe(bankQuestions('ielts_academic', 'task2'));
  });

  it('lists the kinds of a pair in the usual order', () => {
    expect(bankTypes('ielts_academic', 'task1')).toEqual([
      'bar',
      'line',
      'pie',
      'table',
      'process',
      'maps',
    ]);
    expect(bankTypes('ielts_general', 'task1')).toEqual(['formal', 'semi_formal', 'informal']);
    expect(bankTypes('free', 'free')).toEqual([]);
  });

  it('has no two questions with the same id or the same text', () => {
    expect(new Set(everyQuestion.map((question) => question.id)).size).toBe(everyQuestion.length);
    expect(new Set(everyQuestion.map((question) => question.text)).size).toBe(everyQuestion.length);
  });

  it('tags every question with a known topic', () => {
    for (const question of everyQuestion) expect(questionTopics).toContain(question.topic);
  });

  it('writes with the typographic marks: ’ and “ ”, single spaces, no ASCII quotes', () => {
    for (const question of everyQuestion) {
      expect(question.text).not.toMatch(/['"]|\s{2}|^\s|\s$/);
    }
  });
});

describe('the wording of the questions', () => {
  const academic = bankQuestions('ielts_academic', 'task1');

  it('opens every Academic Task 1 question on the visual below, and closes it as the exam does', () => {
    for (const question of academic) {
      expect(question.text).toMatch(
        /^The (chart|bar chart|graph|pie chart|pie charts|table|diagram|maps|plans) below /,
      );
      expect(question.text).toMatch(
        / Summarise the information by selecting and reporting the main features, and make comparisons where relevant\.$/,
      );
    }
  });

  it('ends every Task 2 essay with its question or its instruction', () => {
    for (const question of bankQuestions('ielts_academic', 'task2')) {
      expect(question.text).toMatch(/(\?|Discuss both views and give your own opinion\.)$/);
    }
  });

  it('sets every General Training letter with its reader and three points', () => {
    for (const question of bankQuestions('ielts_general', 'task1')) {
      expect(question.text).toMatch(
        /Write a letter to [^.]+\. In your letter: [^,]+, [^,]+, and [^.]+\.$/,
      );
    }
  });

  it.each([
    ['informal_letter', '(about 50 words)'],
    ['formal_letter', '(120–150 words)'],
    ['essay', '(180–200 words)'],
    ['article', '(180–200 words)'],
  ])('gives every CEFR %s its length as the test does: %s', (task, length) => {
    for (const question of bankQuestions('cefr', task)) expect(question.text).toContain(length);
  });
});

describe('the visuals of the bank', () => {
  const academic = bankQuestions('ielts_academic', 'task1');

  it('gives every Academic Task 1 question a visual of its own kind, and no other question one', () => {
    for (const question of everyQuestion) {
      if (academic.includes(question)) expect(question.visual?.kind).toBe(question.type);
      else expect(question.visual).toBeUndefined();
    }
  });

  it('stores every visual so that it reads back unchanged', () => {
    for (const { visual } of academic) {
      expect(normalizeVisual(JSON.parse(JSON.stringify(visual)))).toEqual(visual);
    }
  });

  it('draws every label whole and inside the figure', () => {
    for (const { id, visual } of academic) {
      const scene = visualScene(visual!);
      const texts = scene.shapes.filter(
        (shape): shape is Extract<Shape, { kind: 'text' }> => shape.kind === 'text',
      );
      for (const text of texts) {
        const width = textWidth(text.text, text.size, text.bold);
        const left =
          text.anchor === 'start'
            ? text.x
            : text.anchor === 'middle'
              ? text.x - width / 2
              : text.x - width;
        expect({ id, text: text.text, cut: text.text.endsWith('\u2026') }).toEqual({
          id,
          text: text.text,
          cut: false,
        });
        expect(left, `${id}: ${text.text}`).toBeGreaterThanOrEqual(0);
        expect(left + width, `${id}: ${text.text}`).toBeLessThanOrEqual(scene.width);
      }
    }
  });
});
