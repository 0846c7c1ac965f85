// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { bankQuestions } from './bank/question-bank';
import { libraryState } from './library-stores';
import { sessionDocument } from './setup-document';
import { followingQuestion, offeredIndex, offeredQuestion } from './setup-question';
import { chooseQuestionType, initialSetup, nextSample } from './setup-state';
import { testDocument } from './test-documents';
import { catalog as en } from '../locales/en/index';

const academic = bankQuestions('ielts_academic', 'task1');
const letters = bankQuestions('ielts_general', 'task1');
const text = (index: number) => academic[index].text;

afterEach(() => libraryState.set({ documents: [], activity: {} }));

describe('offeredIndex', () => {
  const none = new Set<string>();
  it.each<[string, Parameters<typeof offeredIndex>[1], string[], number, number]>([
    ['the first question with nothing used', null, [], 0, 0],
    ['the first one not yet used', null, [text(0), text(1)], 0, 2],
    ['the first of the kind', 'pie', [], 0, 8],
    ['the first of the kind not yet used', 'pie', [text(8)], 0, 9],
    [
      'the first of the kind when every one is used',
      'maps',
      academic.slice(20).map((q) => q.text),
      0,
      20,
    ],
    ['the next of the kind after the current one', 'pie', [], 9, 9],
    ['round from the last to the first of the kind', 'pie', [], 12, 8],
  ])('offers %s', (_, type, used, start, expected) => {
    expect(offeredIndex(academic, type, new Set(used), start)).toBe(expected);
  });

  it('finds none of a kind the pair does not have', () => {
    expect(offeredIndex(letters, 'bar', none, 0)).toBe(-1);
  });
});

describe('the question a session offers', () => {
  it('brings the sample’s visual with its text', () => {
    const choice = offeredQuestion('ielts_academic', 'task1', 'maps', new Set());
    expect(choice).toEqual({ question: text(20), sampleIndex: 20, visual: academic[20].visual });
  });

  it('skips the questions of the library’s documents, as written there', () => {
    libraryState.set({
      documents: [
        testDocument({ prompt: ` ${text(0)}\n` }),
        testDocument({ id: 'b', prompt: text(1) }),
      ],
      activity: {},
    });
    expect(initialSetup({ exam: 'ielts_academic', task: 'task1' }).question).toBe(text(2));
  });

  it('steps through the questions of one kind, wrapping round', () => {
    let state = chooseQuestionType(initialSetup({ exam: 'ielts_academic', task: 'task1' }), 'line');
    const seen = [state.sampleIndex];
    for (let turn = 0; turn < 4; turn += 1) {
      state = nextSample(state);
      seen.push(state.sampleIndex);
    }
    expect(seen).toEqual([4, 5, 6, 7, 4]);
    expect(state.visual?.kind).toBe('line');
  });

  it('has nothing to follow for a pair without questions', () => {
    expect(followingQuestion('free', 'free', { sampleIndex: 0, type: null }, new Set())).toBeNull();
    expect(offeredQuestion('free', 'free', null, new Set())).toEqual({
      question: '',
      sampleIndex: 0,
      visual: null,
    });
  });

  it('gives the new document the question’s visual, and none without one', () => {
    const chart = initialSetup({ exam: 'ielts_academic', task: 'task1', step: 2 });
    expect(sessionDocument(chart, en).visual).toEqual(academic[0].visual);
    expect(sessionDocument(initialSetup({}), en)).not.toHaveProperty('visual');
  });
});
