// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { bankQuestions } from './bank/question-bank';
import { sampleQuestions } from './sample-questions';
import {
  chooseExam,
  choosePair,
  choosePaper,
  choosePaperTask,
  chooseTask,
  initialSetup,
  nextPaperSample,
  nextSample,
  nextStep,
  previousStep,
  returnToStep,
} from './setup-state';

const firstEssayQuestion = sampleQuestions('ielts_academic', 'task2')[0];

describe('initialSetup', () => {
  it('opens an empty seed on the test step with IELTS Academic Task 2 and its defaults', () => {
    expect(initialSetup({})).toEqual({
      exam: 'ielts_academic',
      task: 'task2',
      step: 0,
      structure: 't2-opinion',
      question: firstEssayQuestion,
      sampleIndex: 0,
      questionType: null,
      visual: null,
      title: '',
      limit: '40',
      customTime: false,
      target: '250',
      paper: false,
      conditions: false,
      paperTasks: [],
    });
  });

  it.each([
    [
      'an exam alone takes its first task',
      { exam: 'cefr', step: 1 },
      'cefr',
      'informal_letter',
      1,
      'cefr-informal',
      '10',
      '50',
    ],
    ['free writing', { exam: 'free', step: 2 }, 'free', 'free', 2, 'blank', '0', '0'],
    [
      'a structure',
      { exam: 'ielts_academic', task: 'task1', templateId: 't1-map', step: 2 },
      'ielts_academic',
      'task1',
      2,
      't1-map',
      '20',
      '150',
    ],
    [
      'a General Training essay',
      { exam: 'ielts_general', task: 'task2' },
      'ielts_general',
      'task2',
      0,
      't2-opinion',
      '40',
      '250',
    ],
  ])('seeded with %s', (_, seed, exam, task, step, structure, limit, target) => {
    expect(initialSetup(seed)).toMatchObject({ exam, task, step, structure, limit, target });
  });
});

describe('choosing', () => {
  it('takes free writing straight to the session, untimed, without target or question', () => {
    const free = chooseExam(initialSetup({}), 'free');
    expect(free).toMatchObject({
      step: 2,
      task: 'free',
      structure: 'blank',
      limit: '0',
      target: '0',
      question: '',
    });
    expect(previousStep(free).step).toBe(0);
  });

  it('goes from an exam to its formats, and from a format to the session', () => {
    const cefr = chooseExam(initialSetup({}), 'cefr');
    expect(cefr).toMatchObject({ step: 1, task: 'informal_letter' });
    const essay = chooseTask(cefr, 'essay');
    expect(essay).toMatchObject({ step: 2, structure: 'cefr-essay', limit: '30', target: '180' });
    expect(previousStep(essay).step).toBe(1);
  });

  it('resets what follows from the pair but keeps a typed title', () => {
    const edited = {
      ...nextSample(initialSetup({})),
      title: 'Mine',
      limit: '55',
      customTime: true,
      target: '300',
      structure: 'blank',
    };
    expect(choosePair(edited, 'ielts_academic', 'task2')).toEqual({
      ...initialSetup({}),
      title: 'Mine',
    });
  });

  it('steps through the sample questions and wraps to the first', () => {
    const all = sampleQuestions('cefr', 'essay');
    let state = initialSetup({ exam: 'cefr', task: 'essay' });
    const seen = [state.question];
    for (let turn = 0; turn < all.length; turn += 1) {
      state = nextSample(state);
      seen.push(state.question);
    }
    expect(seen).toEqual([...all, all[0]]);
  });

  it('moves on without changing a choice, and returns only to finished steps', () => {
    const start = initialSetup({});
    expect(nextStep(start)).toEqual({ ...start, step: 1 });
    const session = { ...start, step: 2 as const };
    expect(returnToStep(session, 0).step).toBe(0);
    expect(returnToStep({ ...start, step: 1 }, 2).step).toBe(1);
  });
});

describe('a full paper', () => {
  it('takes every task of the exam in order with its first question, an hour and exam conditions', () => {
    const state = choosePaper(initialSetup({ exam: 'ielts_general', step: 1 }));
    expect(state).toMatchObject({ step: 2, paper: true, conditions: true, limit: '60' });
    expect(state.paperTasks).toEqual([
      {
        task: 'task1',
        question: sampleQuestions('ielts_general', 'task1')[0],
        sampleIndex: 0,
        visual: null,
      },
      {
        task: 'task2',
        question: sampleQuestions('ielts_general', 'task2')[0],
        sampleIndex: 0,
        visual: null,
      },
    ]);
  });

  it('gives Academic Task 1 the chart of its question, and the next question’s with it', () => {
    const state = choosePaper(initialSetup({}));
    const [first, second] = bankQuestions('ielts_academic', 'task1');
    expect(state.paperTasks[0]).toMatchObject({ question: first.text, visual: first.visual });
    expect(nextPaperSample(state, 0).paperTasks[0]).toMatchObject({
      question: second.text,
      visual: second.visual,
    });
  });

  it('opens on the paper from the home screen, and only for an exam that has one', () => {
    const cefr = initialSetup({ exam: 'cefr', paper: true, step: 2 });
    expect(cefr.paperTasks.map((choice) => choice.task)).toEqual([
      'informal_letter',
      'formal_letter',
      'essay',
    ]);
    expect(cefr.step).toBe(2);
    expect(initialSetup({ exam: 'free', paper: true }).paper).toBe(false);
  });

  it('writes CEFR Task 2 as an article with the article’s question, keeping the others', () => {
    const state = { ...choosePaper(initialSetup({ exam: 'cefr' })) };
    const edited = {
      ...state,
      paperTasks: state.paperTasks.map((choice) => ({ ...choice, question: 'Mine' })),
    };
    const article = choosePaperTask(edited, 2, 'article');
    expect(article.paperTasks.map((choice) => [choice.task, choice.question])).toEqual([
      ['informal_letter', 'Mine'],
      ['formal_letter', 'Mine'],
      ['article', sampleQuestions('cefr', 'article')[0]],
    ]);
  });

  it('steps one task through its sample questions, leaving the other alone', () => {
    const state = nextPaperSample(choosePaper(initialSetup({})), 1);
    expect(state.paperTasks[1]).toMatchObject({
      question: sampleQuestions('ielts_academic', 'task2')[1],
      sampleIndex: 1,
    });
    expect(state.paperTasks[0].sampleIndex).toBe(0);
  });

  it('gives way to a single task chosen instead, without exam conditions', () => {
    const state = chooseTask({ ...choosePaper(initialSetup({})), step: 1 }, 'task1');
    expect(state).toMatchObject({ paper: false, conditions: false, paperTasks: [], limit: '20' });
  });
});
