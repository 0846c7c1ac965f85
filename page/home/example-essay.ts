import { escapeMarkup } from '../foundation/escape-markup';
import type { NewDocumentFields } from '../documents/library-operations';

// The example is a fixed English essay with its mistakes left in ("lifes challenges", "more
// easier"), so that an assessment of it has something to correct.
const paragraphs = [
  'Across time and place, humans have sought connection. From ancient tribes to online forums, the need to belong is woven into our social fabric. In my view, a sense of belonging is not merely desirable; it is fundamental to well-being, because it shapes how we see ourselves and how confidently we face lifes challenges.',
  'Firstly, belonging provides emotional security. When people feel accepted and valued, stress decreases and resilience increases. For example, international students who join clubs can build friendships and feel part of something larger then themselves. This support does not remove every difficulty, but it makes unfamiliar situations more easier to face. Even a weekly meeting with classmates can turn a lonely term abroad into a time of real growth.',
  'Moreover, belonging encourages positive behaviour and personal growth. Communities establish norms and shared goals that guide individuals toward constructive choices. Young people who feel connected to their schools or neighbourhoods are more likely to volunteer, to persevere academically and to contribute to society. In my own neighbourhood in Tashkent, residents who meet every Friday to clean the local park have also become a support network for older neighbours.',
  'That said, belonging can have a darker side. Pressure to conform may stifle individuality or exclude those who are different. A healthy community therefore needs open boundaries: it should offer people a stable home without demanding that they give up every difference.',
  'In conclusion, belonging is both a personal need and a social resource. When communities combine acceptance with openness, they give individuals the confidence to grow while preserving the freedom to be themselves.',
];

/** The example essay's fields; its target and time limit are the task's own. */
export const exampleEssay: NewDocumentFields = {
  title: 'The architecture of belonging',
  exam: 'ielts_academic',
  task: 'task2',
  prompt:
    'Some people believe that a sense of belonging to a community is essential for a person’s well-being. To what extent do you agree or disagree?',
  content: paragraphs.map((text) => `<p>${escapeMarkup(text)}</p>`).join(''),
};
