// Names, descriptions and planned paragraphs of the ready structures, keyed by structure id.
// The blank page's one paragraph has no label on purpose: it shows only its hint.
export const templates = {
  items: {
    't2-opinion': {
      name: 'Opinion (agree or disagree)',
      description: 'A clear position held from the first paragraph to the last.',
      sections: [
        { label: 'Intro', hint: 'Paraphrase the question and state your position clearly.' },
        {
          label: 'Body 1',
          hint: 'Your first reason: a topic sentence, an explanation and an example.',
        },
        { label: 'Body 2', hint: 'Your second reason, developed the same way.' },
        { label: 'Close', hint: 'Restate your position in new words; add nothing new.' },
      ],
    },
    't2-discussion': {
      name: 'Discuss both views',
      description: 'Both sides given fair space before your own judgement.',
      sections: [
        { label: 'Intro', hint: 'Introduce the debate and say which view you hold.' },
        {
          label: 'View 1',
          hint: 'Explain the first view and why people hold it, with an example.',
        },
        { label: 'View 2', hint: 'Explain the second view the same way.' },
        { label: 'Close', hint: 'Sum up both views and give your opinion clearly.' },
      ],
    },
    't2-problem': {
      name: 'Problem and solution',
      description: 'Causes first, then solutions that answer them.',
      sections: [
        { label: 'Intro', hint: 'Paraphrase the problem and preview causes and solutions.' },
        { label: 'Causes', hint: 'Explain the main causes, each with a consequence.' },
        {
          label: 'Solutions',
          hint: 'Match a practical solution to each cause and say how it works.',
        },
        { label: 'Close', hint: 'Name the most effective measure.' },
      ],
    },
    't2-advantages': {
      name: 'Advantages and disadvantages',
      description: 'Both sides weighed, with a clear answer if the question asks for one.',
      sections: [
        { label: 'Intro', hint: 'Paraphrase the development and say which side weighs more.' },
        { label: 'Pros', hint: 'The strongest advantages, with who benefits and how.' },
        { label: 'Cons', hint: 'The most serious disadvantages, and when they appear.' },
        {
          label: 'Close',
          hint: 'Answer the question directly: do the advantages outweigh the disadvantages?',
        },
      ],
    },
    't2-two-part': {
      name: 'Two-part question',
      description: 'Each question gets its own paragraph and a direct answer.',
      sections: [
        { label: 'Intro', hint: 'Paraphrase the topic and answer both questions in brief.' },
        { label: 'Part 1', hint: 'Answer the first question fully, with reasons and an example.' },
        { label: 'Part 2', hint: 'Answer the second question the same way.' },
        { label: 'Close', hint: 'Sum up both answers in one or two sentences.' },
      ],
    },
    't1-chart': {
      name: 'Chart or table report',
      description: 'An overview of the trends, then grouped details with figures.',
      sections: [
        { label: 'Intro', hint: 'Say what the chart shows: what, where, when, units.' },
        { label: 'Overview', hint: 'Two or three main trends or contrasts, without numbers.' },
        { label: 'Details 1', hint: 'Group related data and compare, with selected figures.' },
        { label: 'Details 2', hint: 'The remaining contrast, peak or exception.' },
      ],
    },
    't1-process': {
      name: 'Process diagram',
      description: 'Stages in order, with passive forms and sequencing words.',
      sections: [
        { label: 'Intro', hint: 'Say what process the diagram shows.' },
        { label: 'Overview', hint: 'How many stages, where it begins and ends.' },
        {
          label: 'Stages 1',
          hint: 'The first half of the process, in order (first, then, after that).',
        },
        { label: 'Stages 2', hint: 'The rest of the process, to the final product.' },
      ],
    },
    't1-map': {
      name: 'Maps: then and now',
      description: 'The biggest changes first, then where things moved.',
      sections: [
        { label: 'Intro', hint: 'Say what the maps show and the years they compare.' },
        { label: 'Overview', hint: 'The most important overall changes.' },
        { label: 'Changes 1', hint: 'What was removed, replaced or built, with locations.' },
        { label: 'Changes 2', hint: 'What stayed the same and smaller changes.' },
      ],
    },
    'gt-formal': {
      name: 'Formal letter',
      description: 'To a company or an official: polite, clear, complete.',
      sections: [
        { label: 'Greeting', hint: 'Dear Sir or Madam,' },
        { label: 'Purpose', hint: 'Say why you are writing in one or two sentences.' },
        { label: 'Point 1', hint: 'Cover the first bullet point in detail.' },
        { label: 'Point 2', hint: 'Cover the second bullet point.' },
        { label: 'Point 3', hint: 'Cover the third bullet point and say what you want done.' },
        { label: 'Closing', hint: 'Yours faithfully, / your full name' },
      ],
    },
    'gt-informal': {
      name: 'Informal letter',
      description: 'To a friend: warm, natural, every bullet covered.',
      sections: [
        { label: 'Greeting', hint: 'Dear Aziz,' },
        { label: 'Opening', hint: 'A friendly opening, then why you are writing.' },
        { label: 'Point 1', hint: 'Cover the first bullet point.' },
        { label: 'Point 2', hint: 'Cover the second bullet point.' },
        { label: 'Point 3', hint: 'Cover the third bullet point.' },
        { label: 'Closing', hint: 'Best wishes, / your first name' },
      ],
    },
    'cefr-informal': {
      name: 'Informal letter (Task 1.1)',
      description: 'About 50 words to a friend, answering the situation exactly.',
      sections: [
        { label: 'Greeting', hint: 'Hi Malika,' },
        {
          label: 'Message',
          hint: 'Answer the situation: react, explain, suggest — in a friendly tone.',
        },
        { label: 'Closing', hint: 'Take care, / your name' },
      ],
    },
    'cefr-formal': {
      name: 'Formal letter (Task 1.2)',
      description: '120–150 words to an organisation, in a formal register.',
      sections: [
        { label: 'Greeting', hint: 'Dear Sir or Madam,' },
        { label: 'Purpose', hint: 'Say why you are writing.' },
        { label: 'Details', hint: 'Describe the situation and its effect on you.' },
        { label: 'Request', hint: 'Say clearly what you would like them to do.' },
        { label: 'Closing', hint: 'Yours faithfully, / your full name' },
      ],
    },
    'cefr-essay': {
      name: 'Essay (Task 2)',
      description: '180–200 words: a position, two developed points, a conclusion.',
      sections: [
        { label: 'Intro', hint: 'Introduce the topic and give your opinion.' },
        { label: 'Point 1', hint: 'Your first point with an explanation and an example.' },
        { label: 'Point 2', hint: 'Your second point, or the other side of the argument.' },
        { label: 'Close', hint: 'Sum up and restate your opinion.' },
      ],
    },
    'cefr-article': {
      name: 'Article (Task 2)',
      description: '180–200 words for a magazine: a title, a hook, a voice.',
      sections: [
        { label: 'Title', hint: 'A short, catchy title.' },
        { label: 'Hook', hint: 'Open with a question, a fact or a short story.' },
        { label: 'Body 1', hint: 'Your main idea, with a personal example.' },
        { label: 'Body 2', hint: 'A second idea, or advice for the reader.' },
        { label: 'Ending', hint: 'Finish with a memorable thought or a question.' },
      ],
    },
    blank: {
      name: 'Blank page',
      description: 'No structure: just you and the page.',
      sections: [{ label: '', hint: 'Start writing…' }],
    },
  },
};
