import type { BankQuestion, QuestionTopic, QuestionType } from './bank-record';

function task(id: string, type: QuestionType, topic: QuestionTopic, text: string): BankQuestion {
  return { id, type, topic, text };
}

// The CEFR multilevel writing tasks. The first three of each task are the app's original
// samples; each task holds three questions of each of its four kinds.

export const cefrInformalLetters: readonly BankQuestion[] = [
  task(
    'c11-birthday',
    'apology',
    'family',
    'Your friend has invited you to a birthday party next Saturday, but you cannot go. Write a letter to your friend (about 50 words): apologise, explain why you cannot come, and suggest meeting another day.',
  ),
  task(
    'c11-learning-english',
    'advice',
    'language',
    'Your friend wants to start learning English and asks for your advice. Write a short letter (about 50 words) with two useful tips.',
  ),
  task(
    'c11-lost-book',
    'apology',
    'community',
    'You borrowed a book from your friend and lost it. Write a letter to your friend (about 50 words): apologise and offer a solution.',
  ),
  task(
    'c11-cinema',
    'apology',
    'culture',
    'You forgot to meet your friend at the cinema yesterday. Write a letter to your friend (about 50 words): apologise, explain what happened, and suggest another plan.',
  ),
  task(
    'c11-new-school',
    'advice',
    'education',
    'Your friend is nervous about starting at a new school next week. Write a letter to your friend (about 50 words): give two pieces of advice and wish them luck.',
  ),
  task(
    'c11-one-day-visit',
    'advice',
    'travel',
    'Your friend wants to visit your city for one day. Write a letter to your friend (about 50 words): recommend what to see and where to eat.',
  ),
  task(
    'c11-navruz-picnic',
    'invitation',
    'culture',
    'You are planning a picnic in the park for Navruz. Write a letter to your friend (about 50 words): invite them, say when and where it is, and ask them to bring something.',
  ),
  task(
    'c11-mountains',
    'invitation',
    'travel',
    'Your family is going to the mountains for the weekend. Write a letter to your friend (about 50 words): invite your friend to come and say what you will do there.',
  ),
  task(
    'c11-football',
    'invitation',
    'sport',
    'Your friend has invited you to play football on Sunday. Write a letter to your friend (about 50 words): accept the invitation, ask about the time and place, and offer to bring something.',
  ),
  task(
    'c11-new-flat',
    'thanks',
    'family',
    'Your friend helped you move to a new flat last weekend. Write a letter to your friend (about 50 words): thank them, describe your new flat, and invite them for dinner.',
  ),
  task(
    'c11-present',
    'thanks',
    'family',
    'Your friend sent you a present for your birthday. Write a letter to your friend (about 50 words): thank them, say what you liked about it, and tell them how you celebrated.',
  ),
  task(
    'c11-exam-help',
    'thanks',
    'education',
    'Your friend helped you prepare for an important exam, and you passed. Write a letter to your friend (about 50 words): share the news, thank them, and suggest how to celebrate.',
  ),
];

export const cefrFormalLetters: readonly BankQuestion[] = [
  task(
    'c12-laptop',
    'complaint',
    'technology',
    'You recently bought a laptop online, but it arrived damaged. Write a letter to the company (120–150 words): describe the problem, explain how it affects you, and say what you want them to do.',
  ),
  task(
    'c12-library',
    'suggestion',
    'community',
    'Your city plans to close the only public library in your district. Write a letter to the city council (120–150 words): explain why the library matters and suggest an alternative.',
  ),
  task(
    'c12-summer-course',
    'request',
    'education',
    'You want to join a summer English course at a language centre. Write a letter (120–150 words): introduce yourself, ask about the dates and prices, and ask whether accommodation is available.',
  ),
  task(
    'c12-internet',
    'complaint',
    'technology',
    'The internet connection in your flat has not worked properly for two weeks. Write a letter to your internet provider (120–150 words): describe the problem, explain how it affects your studies or work, and say what you expect them to do.',
  ),
  task(
    'c12-late-food',
    'complaint',
    'food',
    'You ordered food for a family celebration from a restaurant, but it arrived late and cold. Write a letter to the restaurant manager (120–150 words): describe what happened, explain why it was disappointing, and ask for a refund or another solution.',
  ),
  task(
    'c12-factory-visit',
    'request',
    'work',
    'You would like to visit a local factory with your classmates as part of a school project. Write a letter to the factory manager (120–150 words): explain the purpose of the visit, suggest possible dates, and ask what rules visitors must follow.',
  ),
  task(
    'c12-student-card',
    'request',
    'education',
    'You have lost your student card and need a new one before your exams. Write a letter to the university office (120–150 words): explain what happened, ask how to get a new card, and ask whether you can take your exams without it.',
  ),
  task(
    'c12-park',
    'suggestion',
    'community',
    'Your local park has few activities for young people. Write a letter to the district administration (120–150 words): describe the situation, suggest two improvements, and explain how they would help the community.',
  ),
  task(
    'c12-canteen',
    'suggestion',
    'health',
    'The canteen at your college or workplace offers little healthy food. Write a letter to the manager (120–150 words): describe the problem, suggest changes to the menu, and explain why these changes are important.',
  ),
  task(
    'c12-tour-guide',
    'application',
    'travel',
    'A travel company is looking for young guides to work with foreign tourists in the summer. Write a letter to the company (120–150 words): introduce yourself, explain why you are suitable, and ask about the working conditions.',
  ),
  task(
    'c12-volunteer',
    'application',
    'sport',
    'Your city is looking for volunteers to help at an international sports event. Write a letter to the organisers (120–150 words): say why you want to volunteer, describe your skills, and say when you are available.',
  ),
  task(
    'c12-scholarship',
    'application',
    'language',
    'A language centre is offering a scholarship for a free English course. Write a letter to the director (120–150 words): introduce yourself, explain why you need the scholarship, and describe how you will use your English in the future.',
  ),
];

export const cefrEssays: readonly BankQuestion[] = [
  task(
    'c2e-online-lessons',
    'discussion',
    'education',
    'Some people think that students learn better at home with online lessons, while others believe that classrooms are essential. Discuss both views and give your opinion. (180–200 words)',
  ),
  task(
    'c2e-phones',
    'opinion',
    'technology',
    'Should mobile phones be banned in schools? Give reasons for your answer and include examples from your own experience. (180–200 words)',
  ),
  task(
    'c2e-foreign-language',
    'opinion',
    'language',
    'Many people believe that learning a foreign language is more important today than ever before. Do you agree? (180–200 words)',
  ),
  task(
    'c2e-music',
    'opinion',
    'culture',
    'Some people think that every student should learn to play a musical instrument at school. Do you agree? Give reasons and examples. (180–200 words)',
  ),
  task(
    'c2e-city-village',
    'discussion',
    'cities',
    'Some people prefer to live in a big city, while others prefer a small town or village. Discuss both views and give your opinion. (180–200 words)',
  ),
  task(
    'c2e-homework',
    'discussion',
    'education',
    'Some people think homework helps students learn, while others believe it should be stopped. Discuss both views and give your opinion. (180–200 words)',
  ),
  task(
    'c2e-part-time-job',
    'advantages',
    'work',
    'More and more young people take a part-time job while they are studying. What are the advantages and disadvantages of this? (180–200 words)',
  ),
  task(
    'c2e-cars',
    'advantages',
    'transport',
    'Many families now have a car, and some have two or more. What are the advantages and disadvantages of this for a city? (180–200 words)',
  ),
  task(
    'c2e-study-abroad',
    'advantages',
    'education',
    'Some students choose to study at a university in another country. What are the advantages and disadvantages of studying abroad? (180–200 words)',
  ),
  task(
    'c2e-games',
    'problem',
    'technology',
    'Many young people spend too much time playing computer games. What problems does this cause, and what can be done about it? (180–200 words)',
  ),
  task(
    'c2e-food-waste',
    'problem',
    'food',
    'In many towns, shops, restaurants and families throw away a lot of food. Why does this happen, and how can it be reduced? (180–200 words)',
  ),
  task(
    'c2e-exam-stress',
    'problem',
    'health',
    'Many students feel stressed before exams. What are the causes of this stress, and how can students and teachers deal with it? (180–200 words)',
  ),
];

export const cefrArticles: readonly BankQuestion[] = [
  task(
    'c2a-skill',
    'opinion',
    'education',
    'A youth magazine is asking readers for articles titled “The skill everyone should learn”. Write your article. (180–200 words)',
  ),
  task(
    'c2a-city-place',
    'place',
    'cities',
    'Write an article for your school website about a place in your city that every visitor should see. (180–200 words)',
  ),
  task(
    'c2a-best-day',
    'experience',
    'family',
    'An online magazine wants articles about “The best day of my year”. Write your article. (180–200 words)',
  ),
  task(
    'c2a-hidden-corner',
    'place',
    'travel',
    'A travel magazine is asking readers to write about “A hidden corner of my country”. Write your article. (180–200 words)',
  ),
  task(
    'c2a-study-place',
    'place',
    'education',
    'Your college magazine is publishing articles about “The best place to study in our town”. Write your article, describing the place and saying why it is good for studying. (180–200 words)',
  ),
  task(
    'c2a-person',
    'experience',
    'community',
    'An online magazine wants articles about “A person who changed my life”. Write your article. (180–200 words)',
  ),
  task(
    'c2a-something-new',
    'experience',
    'sport',
    'A youth magazine is asking readers to write about “The day I tried something new”. Write your article. (180–200 words)',
  ),
  task(
    'c2a-making-friends',
    'advice',
    'education',
    'Write an article for a student website with the title “How to make friends at a new school or university”. (180–200 words)',
  ),
  task(
    'c2a-healthy-student',
    'advice',
    'health',
    'A health magazine is looking for articles called “Simple ways to stay healthy as a student”. Write your article. (180–200 words)',
  ),
  task(
    'c2a-saving-money',
    'advice',
    'economy',
    'Write an article for your school newspaper giving advice to students who want to save money. (180–200 words)',
  ),
  task(
    'c2a-social-media',
    'opinion',
    'media',
    'A magazine is asking its readers: “Is social media making us less sociable?” Write an article giving your opinion. (180–200 words)',
  ),
  task(
    'c2a-traditions',
    'opinion',
    'culture',
    'Your school website invites articles about “Why traditions still matter”. Write your article. (180–200 words)',
  ),
];
