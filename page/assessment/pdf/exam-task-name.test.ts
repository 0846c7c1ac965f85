// @vitest-environment node
import { expect, it } from 'vitest';
import { catalog as english } from '../../locales/en/index';
import { examTaskName } from './exam-task-name';

it.each([
  ['ielts_academic', 'task2', 'IELTS Academic · Task 2 · Essay'],
  ['cefr', 'formal_letter', 'CEFR · Multilevel · Task 1.2 · Formal letter'],
  ['free', 'free', 'Free writing'],
  ['unknown_exam', 'task2', 'Free writing'],
  // A task the exam has no full name for falls back to its short name, then to its id.
  ['ielts_general', 'essay', 'IELTS General Training · Essay'],
  ['ielts_general', 'constructor', 'IELTS General Training · constructor'],
])('examTaskName(%s, %s) reads "%s"', (exam, task, expected) => {
  expect(examTaskName(english, exam, task)).toBe(expected);
});
