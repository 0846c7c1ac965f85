import { beforeAll, describe, expect, it } from 'vitest';
import type { Catalog } from '../i18n/catalog-types';
import { messages } from '../i18n/current';
import { setLanguage } from '../i18n/set-language';
import { defaultStructure, structuresFor } from './structures';
import { structureMarkup } from './structures-markup';

const task2Plans = ['t2-opinion', 't2-discussion', 't2-problem', 't2-advantages', 't2-two-part'];

describe('structuresFor', () => {
  it.each([
    ['IELTS Academic Task 2', 'ielts_academic', 'task2', task2Plans],
    [
      'IELTS General Task 2, which shares the Academic essays',
      'ielts_general',
      'task2',
      task2Plans,
    ],
    ['IELTS General Task 1', 'ielts_general', 'task1', ['gt-formal', 'gt-informal']],
    ['IELTS Academic Task 1', 'ielts_academic', 'task1', ['t1-chart', 't1-process', 't1-map']],
    ['a CEFR task2, which is no CEFR task', 'cefr', 'task2', []],
    ['the CEFR formal letter', 'cefr', 'formal_letter', ['cefr-formal']],
    ['free writing', 'free', 'free', ['blank']],
  ])('offers for %s', (_, exam, task, ids) => {
    expect(structuresFor(exam, task).map((structure) => structure.id)).toEqual(ids);
  });
});

describe('defaultStructure', () => {
  it.each([
    ['ielts_general', 'task2', 't2-opinion'],
    ['cefr', 'article', 'cefr-article'],
    ['ielts_academic', 'essay', 'blank'],
  ])('starts %s %s with %s', (exam, task, id) => {
    expect(defaultStructure(exam, task)).toBe(id);
  });
});

describe('structureMarkup', () => {
  beforeAll(async () => {
    await setLanguage('en');
  });

  it('gives the CEFR informal letter three labelled, hinted, empty paragraphs', () => {
    expect(structureMarkup('cefr-informal', messages())).toBe(
      '<p data-label="Greeting" data-hint="Hi Malika,"><br></p>' +
        '<p data-label="Message" data-hint="Answer the situation: react, explain, suggest — in a friendly tone."><br></p>' +
        '<p data-label="Closing" data-hint="Take care, / your name"><br></p>',
    );
  });

  it.each(['blank', 'no-such-structure'])('gives %s one unlabelled paragraph', (id) => {
    expect(structureMarkup(id, messages())).toBe('<p data-hint="Start writing…"><br></p>');
  });

  it('escapes labels and hints so that they read back unchanged', () => {
    const label = 'Q&A <1>';
    const hint = 'Say "why" & \'how\'';
    const m = messages();
    const catalog = {
      ...m,
      templates: {
        items: {
          ...m.templates.items,
          blank: { ...m.templates.items.blank, sections: [{ label, hint }] },
        },
      },
    } as Catalog;
    const holder = document.createElement('div');
    holder.innerHTML = structureMarkup('blank', catalog);
    const paragraph = holder.querySelector('p');
    expect(holder.children).toHaveLength(1);
    expect(paragraph?.getAttribute('data-label')).toBe(label);
    expect(paragraph?.getAttribute('data-hint')).toBe(hint);
    expect(paragraph?.innerHTML).toBe('<br>');
  });
});
