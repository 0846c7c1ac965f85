import type { BankQuestion, EssayType, QuestionTopic } from './bank-record';

function essay(id: string, type: EssayType, topic: QuestionTopic, text: string): BankQuestion {
  return { id, type, topic, text };
}

/**
 * The IELTS Task 2 essays, shared by the Academic and General Training papers: six of each of
 * the five kinds the structures plan for. The first eight are the app's original samples.
 */
export const ieltsEssays: readonly BankQuestion[] = [
  essay(
    't2-community',
    'opinion',
    'community',
    'Some people believe that a sense of belonging to a community is essential for a person’s well-being. To what extent do you agree or disagree?',
  ),
  essay(
    't2-old-buildings',
    'discussion',
    'cities',
    'Some people think that cities should preserve old buildings, while others believe they should be replaced with modern ones. Discuss both views and give your own opinion.',
  ),
  essay(
    't2-commuting',
    'problem',
    'transport',
    'In many large cities, people spend more and more time commuting to work. What are the causes of this problem, and what measures could be taken to solve it?',
  ),
  essay(
    't2-work-from-home',
    'advantages',
    'work',
    'More and more people are choosing to work from home. Do the advantages of this development outweigh the disadvantages?',
  ),
  essay(
    't2-celebrities',
    'two_part',
    'culture',
    'Many young people today know more about international celebrities than about the history of their own country. Why is this the case? What can be done about it?',
  ),
  essay(
    't2-free-university',
    'opinion',
    'education',
    'Some people say that university education should be free for every student. To what extent do you agree or disagree?',
  ),
  essay(
    't2-screens',
    'advantages',
    'technology',
    'Children today spend much of their free time on screens. Is this a positive or a negative development?',
  ),
  essay(
    't2-roads',
    'opinion',
    'transport',
    'Governments should spend money on public transport rather than on building new roads. To what extent do you agree or disagree?',
  ),
  essay(
    't2-unpaid-year',
    'opinion',
    'community',
    'Some people believe that every young person should spend a year doing unpaid work for their community before starting university or a job. To what extent do you agree or disagree?',
  ),
  essay(
    't2-crafts',
    'opinion',
    'culture',
    'In some countries, traditional crafts such as pottery, embroidery and woodcarving are taught in schools. Some people think this is a waste of time in the modern world. To what extent do you agree or disagree?',
  ),
  essay(
    't2-language-abroad',
    'opinion',
    'language',
    'Some people say that the best way to learn a foreign language is to live in a country where it is spoken. To what extent do you agree or disagree?',
  ),
  essay(
    't2-choosing-subjects',
    'discussion',
    'family',
    'Some people think that parents should decide which subjects their children study at university, while others believe young people should make this choice themselves. Discuss both views and give your own opinion.',
  ),
  essay(
    't2-big-events',
    'discussion',
    'sport',
    'Some people believe that international festivals and sports events bring great benefits to the city that holds them, while others think they waste public money. Discuss both views and give your own opinion.',
  ),
  essay(
    't2-markets',
    'discussion',
    'economy',
    'Some people think that online shopping will soon replace traditional markets and shops, while others believe that people will always prefer to buy things in person. Discuss both views and give your own opinion.',
  ),
  essay(
    't2-home-towns',
    'discussion',
    'cities',
    'Some people argue that young people should be encouraged to stay in their home towns and villages, while others believe they should move to big cities for better opportunities. Discuss both views and give your own opinion.',
  ),
  essay(
    't2-practical-skills',
    'discussion',
    'education',
    'Some people think that schools should focus on academic subjects such as mathematics and science, while others believe that practical skills such as cooking and managing money are just as important. Discuss both views and give your own opinion.',
  ),
  essay(
    't2-water',
    'problem',
    'environment',
    'In many regions, rivers and lakes are shrinking because too much water is used for farming and industry. What are the causes of this problem, and what can be done to solve it?',
  ),
  essay(
    't2-graduate-jobs',
    'problem',
    'work',
    'Many young graduates find it difficult to get a job in the field they studied. Why does this happen, and what could be done to improve the situation?',
  ),
  essay(
    't2-air',
    'problem',
    'environment',
    'In many cities, the air has become seriously polluted. What are the main causes of this problem, and what measures could governments and individuals take to reduce it?',
  ),
  essay(
    't2-overweight',
    'problem',
    'health',
    'More and more people, including children, are overweight. What are the causes of this trend, and what can be done to reverse it?',
  ),
  essay(
    't2-work-life',
    'problem',
    'family',
    'Many people today find it hard to balance their work and their family life. What problems does this cause, and how could they be solved?',
  ),
  essay(
    't2-online-degrees',
    'advantages',
    'education',
    'Many students now take their university courses entirely online. Do the advantages of this outweigh the disadvantages?',
  ),
  essay(
    't2-own-business',
    'advantages',
    'work',
    'In some countries, more and more young people choose to start their own business instead of working for a company. What are the advantages and disadvantages of this?',
  ),
  essay(
    't2-historic-tourism',
    'advantages',
    'travel',
    'Tourism is growing quickly in many historic cities. Do the advantages of this development outweigh the disadvantages?',
  ),
  essay(
    't2-apartments',
    'advantages',
    'cities',
    'Many families now live in large apartment buildings rather than in traditional houses with a courtyard. Is this a positive or a negative development?',
  ),
  essay(
    't2-news-sources',
    'two_part',
    'media',
    'Many people today prefer to read the news on social media rather than in newspapers or on television. Why do you think this is? Is this a positive or a negative development?',
  ),
  essay(
    't2-home-cooking',
    'two_part',
    'food',
    'In many countries, fewer and fewer people cook meals at home. Why is this happening? What effects does it have on families?',
  ),
  essay(
    't2-changing-jobs',
    'two_part',
    'work',
    'Today many people change their job several times during their working life. Why is this? Is it a good thing for the individual and for society?',
  ),
  essay(
    't2-two-languages',
    'two_part',
    'language',
    'Some children grow up speaking two or more languages at home. What are the benefits of this for the child? How can parents support it?',
  ),
  essay(
    't2-older-people-online',
    'two_part',
    'technology',
    'Many older people now use smartphones and the internet every day. How has this changed their lives? What more could be done to help older people use technology?',
  ),
];
