// The sample exam questions are fixed English texts: the exams are written in English, whatever
// the language of the interface. The first question of a list is the one a session starts with.

const ieltsEssays = [
  'Some people believe that a sense of belonging to a community is essential for a person’s well-being. To what extent do you agree or disagree?',
  'Some people think that cities should preserve old buildings, while others believe they should be replaced with modern ones. Discuss both views and give your own opinion.',
  'In many large cities, people spend more and more time commuting to work. What are the causes of this problem, and what measures could be taken to solve it?',
  'More and more people are choosing to work from home. Do the advantages of this development outweigh the disadvantages?',
  'Many young people today know more about international celebrities than about the history of their own country. Why is this the case? What can be done about it?',
  'Some people say that university education should be free for every student. To what extent do you agree or disagree?',
  'Children today spend much of their free time on screens. Is this a positive or a negative development?',
  'Governments should spend money on public transport rather than on building new roads. To what extent do you agree or disagree?',
];

const questions: Readonly<Record<string, readonly string[]>> = {
  'ielts_academic:task1': [
    'The chart shows the percentage of households with internet access in three countries in 2000, 2010 and 2020. Uzbekistan: 2%, 21%, 76%. Kazakhstan: 3%, 31%, 86%. Turkey: 7%, 42%, 90%. Summarise the information by selecting and reporting the main features, and make comparisons where relevant.',
    'The table shows how many tourists (in millions) visited four cities in 2015 and 2023. Samarkand: 1.1 and 2.9. Bukhara: 0.8 and 1.7. Khiva: 0.4 and 1.2. Tashkent: 1.6 and 2.4. Summarise the information by selecting and reporting the main features, and make comparisons where relevant.',
    'The diagram shows how tea is produced: the leaves are picked, withered for 12–18 hours, rolled, oxidised for 1–3 hours, dried at about 120°C, then sorted and packed. Summarise the information by selecting and reporting the main features.',
    'The two maps show a town centre in 2005 and today. In 2005 there was a market square, a bus station, a row of small shops on River Street and a car park. Today the square is a pedestrian plaza with a fountain, the bus station has moved to the northern edge of town, a shopping centre has replaced the small shops and the car park has become a park. Summarise the information by selecting and reporting the main features, and make comparisons where relevant.',
  ],
  'ielts_academic:task2': ieltsEssays,
  'ielts_general:task2': ieltsEssays,
  'ielts_general:task1': [
    'You recently attended a short course at a local college. Write a letter to the course organiser. In your letter: say what you enjoyed about the course, describe a problem you had, and suggest an improvement for future courses.',
    'A friend from another country is planning to visit you next month. Write a letter to your friend. In your letter: suggest the best time to come, describe some places you will visit together, and tell them what to bring.',
    'You bought a new phone online, but it stopped working after one week. Write a letter to the shop. In your letter: explain what happened, say how this has affected you, and say what you would like the shop to do.',
    'Your neighbours have been making a lot of noise late at night. Write a letter to them. In your letter: describe the noise, explain how it affects you, and suggest a solution.',
  ],
  'cefr:informal_letter': [
    'Your friend has invited you to a birthday party next Saturday, but you cannot go. Write a letter to your friend (about 50 words): apologise, explain why you cannot come, and suggest meeting another day.',
    'Your friend wants to start learning English and asks for your advice. Write a short letter (about 50 words) with two useful tips.',
    'You borrowed a book from your friend and lost it. Write a letter to your friend (about 50 words): apologise and offer a solution.',
  ],
  'cefr:formal_letter': [
    'You recently bought a laptop online, but it arrived damaged. Write a letter to the company (120–150 words): describe the problem, explain how it affects you, and say what you want them to do.',
    'Your city plans to close the only public library in your district. Write a letter to the city council (120–150 words): explain why the library matters and suggest an alternative.',
    'You want to join a summer English course at a language centre. Write a letter (120–150 words): introduce yourself, ask about the dates and prices, and ask whether accommodation is available.',
  ],
  'cefr:essay': [
    'Some people think that students learn better at home with online lessons, while others believe that classrooms are essential. Discuss both views and give your opinion. (180–200 words)',
    'Should mobile phones be banned in schools? Give reasons for your answer and include examples from your own experience. (180–200 words)',
    'Many people believe that learning a foreign language is more important today than ever before. Do you agree? (180–200 words)',
  ],
  'cefr:article': [
    'A youth magazine is asking readers for articles titled “The skill everyone should learn”. Write your article. (180–200 words)',
    'Write an article for your school website about a place in your city that every visitor should see. (180–200 words)',
    'An online magazine wants articles about “The best day of my year”. Write your article. (180–200 words)',
  ],
};

/** The sample questions of an exam and task, in order; empty for a pair without any. */
export function sampleQuestions(exam: string, task: string): readonly string[] {
  return questions[`${exam}:${task}`] ?? [];
}
