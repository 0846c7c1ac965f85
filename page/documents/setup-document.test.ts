import { beforeAll, describe, expect, it } from 'vitest';
import { messages } from '../i18n/current';
import { setLanguage } from '../i18n/set-language';
import { sessionDocument } from './setup-document';
import { initialSetup } from './setup-state';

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
