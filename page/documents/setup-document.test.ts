import { beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { messages } from '../i18n/current';
import { setLanguage } from '../i18n/set-language';
import { route } from '../shell/route';
import { libraryState } from './library-stores';
import { paperSetup, sessionDocument } from './setup-document';
import { startSession } from './setup-start';
import { choosePaper, initialSetup, withPaperQuestion } from './setup-state';

beforeAll(async () => {
  await setLanguage('en');
});

describe('the document a session starts', () => {
  it.each([
    ['a typed title, trimmed', '  My essay ', 't2-opinion', 'My essay'],
    ['the structure’s name', ' ', 't1-map', 'Maps: then and now'],
    ['the blank page’s name', '', 'blank', 'Blank page'],
    ['the untitled name for an unknown structure', '', 'retired-plan', 'Untitled draft'],
  ])('is titled with %s', (_, title, structure, expected) => {
    const state = { ...initialSetup({}), title, structure };
    expect(sessionDocument(state, messages()).title).toBe(expected);
  });

  it.each([
    ['a cleared custom time', '', '250', 0, 250],
    ['a negative target', '40', '-5', 40, 0],
    ['text that is no number', 'soon', 'many', 0, 0],
    ['values as typed', '12.5', '275', 12.5, 275],
  ])('reads %s as numbers', (_, limit, target, timerMinutes, wordTarget) => {
    const state = { ...initialSetup({}), limit, customTime: true, target };
    expect(sessionDocument(state, messages())).toMatchObject({ timerMinutes, target: wordTarget });
  });

  it('carries the CEFR informal letter’s paragraphs, pair, question and structure id', () => {
    const state = {
      ...initialSetup({ exam: 'cefr', task: 'informal_letter' }),
      question: '  Hi there?  ',
    };
    const fields = sessionDocument(state, messages());
    expect(fields).toMatchObject({
      title: 'Informal letter (Task 1.1)',
      exam: 'cefr',
      task: 'informal_letter',
      prompt: 'Hi there?',
      templateId: 'cefr-informal',
    });
    const holder = document.createElement('div');
    holder.innerHTML = fields.content;
    const paragraphs = [...holder.querySelectorAll('p')];
    expect(paragraphs.map((p) => p.dataset.label)).toEqual(['Greeting', 'Message', 'Closing']);
    expect(paragraphs.every((p) => p.dataset.hint && p.textContent === '')).toBe(true);
  });
});

describe('the documents a paper starts', () => {
  const m = () => messages();

  it('titles the paper after the exam unless the writer named it, and each task after both', () => {
    const unnamed = paperSetup(choosePaper(initialSetup({ exam: 'ielts_academic' })), m());
    expect(unnamed.paper).toEqual({
      exam: 'ielts_academic',
      title: 'IELTS Academic · Full paper',
      minutes: 60,
      conditions: true,
    });
    const named = paperSetup({ ...choosePaper(initialSetup({})), title: ' Mock 3 ' }, m());
    expect(named.tasks.map((task) => task.title)).toEqual(['Mock 3 · Task 1', 'Mock 3 · Task 2']);
  });

  it('starts every task on a blank page with its own question, trimmed', () => {
    const state = withPaperQuestion(choosePaper(initialSetup({ exam: 'cefr' })), 1, '  Mine  ');
    const { tasks } = paperSetup(state, m());
    expect(tasks.map((task) => [task.task, task.templateId])).toEqual([
      ['informal_letter', 'blank'],
      ['formal_letter', 'blank'],
      ['essay', 'blank'],
    ]);
    expect(tasks[1].prompt).toBe('Mine');
    expect(tasks[0].content).toContain('data-hint');
    expect(tasks.some((task) => 'visual' in task)).toBe(false);
  });

  it('carries the Academic Task 1 question’s visual onto that task alone', () => {
    const state = choosePaper(initialSetup({ exam: 'ielts_academic' }));
    const { tasks } = paperSetup(state, m());
    expect(tasks[0].visual).toEqual(state.paperTasks[0].visual);
    expect(tasks[0].visual).toBeTruthy();
    expect(tasks[1].visual).toBeUndefined();
  });
});

describe('startSession', () => {
  beforeEach(() => libraryState.set({ documents: [], activity: {} }));

  it('makes a paper’s tasks and opens the first', () => {
    startSession(choosePaper(initialSetup({})));
    const documents = libraryState.get().documents;
    expect(documents.map((document) => document.task)).toEqual(['task1', 'task2']);
    expect(route.get()).toEqual({ screen: 'editor', docId: documents[0].id });
  });

  it('makes a single task under exam conditions a paper of that one task', () => {
    startSession({ ...initialSetup({ exam: 'cefr', task: 'essay', step: 2 }), conditions: true });
    const [document] = libraryState.get().documents;
    expect(document.paper).toMatchObject({
      tasks: [document.id],
      minutes: 30,
      conditions: true,
      title: document.title,
    });
  });

  it('makes an ordinary draft without them', () => {
    startSession(initialSetup({ step: 2 }));
    expect(libraryState.get().documents[0]).not.toHaveProperty('paper');
  });
});
