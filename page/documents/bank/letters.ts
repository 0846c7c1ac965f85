import type { BankQuestion, LetterRegister, QuestionTopic } from './bank-record';

function letter(
  id: string,
  type: LetterRegister,
  topic: QuestionTopic,
  text: string,
): BankQuestion {
  return { id, type, topic, text };
}

/**
 * The IELTS General Training Task 1 letters: formal, semi-formal and informal. The first four
 * are the app's original samples.
 */
export const generalLetters: readonly BankQuestion[] = [
  letter(
    'gt-course',
    'formal',
    'education',
    'You recently attended a short course at a local college. Write a letter to the course organiser. In your letter: say what you enjoyed about the course, describe a problem you had, and suggest an improvement for future courses.',
  ),
  letter(
    'gt-friend-visit',
    'informal',
    'travel',
    'A friend from another country is planning to visit you next month. Write a letter to your friend. In your letter: suggest the best time to come, describe some places you will visit together, and tell them what to bring.',
  ),
  letter(
    'gt-phone',
    'formal',
    'technology',
    'You bought a new phone online, but it stopped working after one week. Write a letter to the shop. In your letter: explain what happened, say how this has affected you, and say what you would like the shop to do.',
  ),
  letter(
    'gt-noise',
    'semi_formal',
    'community',
    'Your neighbours have been making a lot of noise late at night. Write a letter to them. In your letter: describe the noise, explain how it affects you, and suggest a solution.',
  ),
  letter(
    'gt-hotel-bag',
    'formal',
    'travel',
    'You recently stayed at a hotel and left a bag in your room. Write a letter to the hotel manager. In your letter: describe the bag and what was in it, say when and where you think you left it, and explain how you would like it returned to you.',
  ),
  letter(
    'gt-museum-job',
    'formal',
    'work',
    'You have seen an advertisement for a part-time job at a local museum. Write a letter to the manager. In your letter: say which job you are interested in, describe your relevant experience, and explain when you would be available to work.',
  ),
  letter(
    'gt-bus-service',
    'formal',
    'transport',
    'The bus service that you use every day has become very unreliable. Write a letter to the transport company. In your letter: describe the problems with the service, explain how these problems affect you, and suggest what the company should do.',
  ),
  letter(
    'gt-sports-centre',
    'formal',
    'sport',
    'Your town council is planning to build a new sports centre and has asked residents for their ideas. Write a letter to the council. In your letter: say why the town needs a sports centre, suggest what facilities it should have, and recommend a good location for it.',
  ),
  letter(
    'gt-working-hours',
    'semi_formal',
    'work',
    'You would like to change your working hours. Write a letter to your manager. In your letter: explain what change you would like, say why you want this change, and explain why your work will not suffer.',
  ),
  letter(
    'gt-away-from-home',
    'semi_formal',
    'community',
    'You are going to be away from home for two weeks. Write a letter to a neighbour. In your letter: explain why you will be away, ask them to help with something while you are away, and offer to do something for them in return.',
  ),
  letter(
    'gt-teacher-leaving',
    'semi_formal',
    'education',
    'Your English teacher is leaving the school where you study. Write a letter to your teacher. In your letter: thank them for their help, describe how their lessons have helped you, and tell them about your plans for the future.',
  ),
  letter(
    'gt-team-dinner',
    'semi_formal',
    'food',
    'A colleague has asked you to recommend a place for your team’s end-of-year dinner. Write a letter to your colleague. In your letter: recommend a restaurant, explain why it is a good choice, and give some practical information about booking a table.',
  ),
  letter(
    'gt-lonely-friend',
    'informal',
    'community',
    'A friend has just moved to a new city for work and feels lonely. Write a letter to your friend. In your letter: say that you understand how they feel, suggest some ways to meet new people, and invite them to visit you.',
  ),
  letter(
    'gt-wedding',
    'informal',
    'family',
    'You recently went to a family wedding. Write a letter to a friend who could not come. In your letter: describe the wedding, tell them about the best moment of the day, and give them news about people they know.',
  ),
  letter(
    'gt-study-abroad',
    'informal',
    'education',
    'A friend cannot decide whether to study abroad or in their home country and has asked for your advice. Write a letter to your friend. In your letter: say which choice you think is better, explain why, and offer to help in some way.',
  ),
  letter(
    'gt-camera',
    'informal',
    'travel',
    'You borrowed a camera from a friend for your holiday, and it was slightly damaged. Write a letter to your friend. In your letter: describe your holiday, explain what happened to the camera, and say what you will do about it.',
  ),
];
