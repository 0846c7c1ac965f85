import { beforeAll, describe, expect, it } from 'vitest';
import { catalogStore } from '../i18n/catalog-store';
import { bindI18n } from '../i18n/bind-i18n';
import { setLanguage } from '../i18n/set-language';
import { bandName, levelName, levelPosition } from './bands-and-levels';
import { examTaskLabel, examTaskTitle } from './exam-task-label';
import { isExamId } from './exams';
import { formatBand } from './format-band';
import { classifyLegacyType } from './legacy-type';
import { taskLengthText, taskTimeText } from './task-constraints';
import { isTaskId, taskSpec, tasksOfExam } from './tasks';

beforeAll(async () => {
  await setLanguage('en');
});

describe('taskSpec', () => {
  it.each([
    ['the exact pair', 'ielts_general', 'task2', 'ielts_general', 'task2', 40, 250],
    [
      'an IELTS task of the other IELTS exam',
      'ielts_academic',
      'task1',
      'ielts_academic',
      'task1',
      20,
      150,
    ],
    [
      'a task of another exam: the exam default',
      'cefr',
      'task2',
      'cefr',
      'informal_letter',
      10,
      50,
    ],
    [
      'a CEFR task under IELTS: the exam default',
      'ielts_academic',
      'essay',
      'ielts_academic',
      'task1',
      20,
      150,
    ],
    ['an exam outside the list: the free task', 'toefl', 'task1', 'free', 'free', 0, 0],
    ['no values at all: the free task', undefined, undefined, 'free', 'free', 0, 0],
  ])('answers %s', (_case, exam, task, wantExam, wantTask, minutes, minWords) => {
    expect(taskSpec(exam, task)).toEqual({ exam: wantExam, task: wantTask, minutes, minWords });
  });

  it('lists the tasks of an exam in table order, and none for an unknown exam', () => {
    expect(tasksOfExam('cefr').map((spec) => spec.task)).toEqual([
      'informal_letter',
      'formal_letter',
      'essay',
      'article',
    ]);
    expect(tasksOfExam('toefl')).toEqual([]);
  });
});

describe('ids', () => {
  it.each([
    ['cefr', true],
    ['free', true],
    ['CEFR', false],
    ['task1', false],
    [null, false],
    [1, false],
  ])('isExamId(%j) is %s', (value, expected) => {
    expect(isExamId(value)).toBe(expected);
  });

  it.each([
    ['essay', true],
    ['task2', true],
    ['free', true],
    ['letter', false],
    ['cefr', false],
    [undefined, false],
  ])('isTaskId(%j) is %s', (value, expected) => {
    expect(isTaskId(value)).toBe(expected);
  });
});

describe('classifyLegacyType', () => {
  it.each([
    ['IELTS General Task 1', 'ielts_general', 'task1'],
    ['General essay', 'ielts_general', 'task2'],
    ['General letter', 'ielts_general', 'task1'],
    ['IELTS Task 1 (Academic)', 'ielts_academic', 'task1'],
    ['IELTS Task1', 'ielts_academic', 'task2'],
    ['ielts essay', 'ielts_academic', 'task2'],
    ['CEFR Article', 'cefr', 'article'],
    ['CEFR informal letter', 'cefr', 'formal_letter'],
    ['cefr', 'cefr', 'essay'],
    ['CEFR general letter', 'cefr', 'formal_letter'],
    ['Task 1', 'free', 'free'],
    ['', 'free', 'free'],
    [undefined, 'free', 'free'],
    [42, 'free', 'free'],
  ])('reads %j as %s / %s', (type, exam, task) => {
    expect(classifyLegacyType(type)).toEqual({ exam, task });
  });
});

describe('formatBand', () => {
  it.each([
    [7, '7.0'],
    [6.5, '6.5'],
    [0, '0.0'],
    [6.25, '6.3'],
    [6.35, '6.4'],
    [8.05, '8.1'],
    [5.94, '5.9'],
    [9, '9.0'],
  ])('shows %s as %s', (band, text) => {
    expect(formatBand(band)).toBe(text);
  });
});

describe('labels', () => {
  it.each([
    ['ielts_academic', 'task2', 'Academic · Task 2', 'IELTS Academic · Task 2'],
    ['cefr', 'formal_letter', 'CEFR · Formal letter', 'CEFR · Multilevel · Formal letter'],
    ['cefr', 'free', 'CEFR · Free writing', 'CEFR · Multilevel · Free writing'],
    ['free', 'free', 'Free writing', 'Free writing'],
  ])('labels %s / %s', (exam, task, label, title) => {
    expect(examTaskLabel({ exam, task })).toBe(label);
    expect(examTaskTitle({ exam, task })).toBe(title);
  });

  it('follows the current language', async () => {
    await setLanguage('ru');
    const russian = examTaskLabel({ exam: 'ielts_general', task: 'task1' });
    await setLanguage('en');
    expect(russian).not.toBe('General · Task 1');
  });
});

describe('task constraints', () => {
  it.each([
    [20, 150, '20 min', '150+ words'],
    [0, 0, 'Untimed', 'Any length'],
  ])('shows %s minutes and %s words as %j and %j', (minutes, minWords, time, length) => {
    const i18n = bindI18n(catalogStore.get()!);
    expect(taskTimeText(i18n, minutes)).toBe(time);
    expect(taskLengthText(i18n, minWords)).toBe(length);
  });
});

describe('bands and levels', () => {
  it.each([
    [6.5, 'Competent user'],
    [9, 'Expert user'],
    [0, 'Not assessed'],
    [10, null],
    [-1, null],
  ])('names band %s', (band, name) => {
    expect(bandName(band)).toBe(name);
  });

  it.each([
    ['A1', 1, 'Beginner'],
    ['B2', 4, 'Upper intermediate'],
    ['C2', 6, 'Proficient'],
    ['b2', 0, null],
  ])('places level %s at %s', (level, position, name) => {
    expect(levelPosition(level)).toBe(position);
    expect(levelName(level)).toBe(name);
  });
});
