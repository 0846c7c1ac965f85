export const tasks = {
  ielts_academic: {
    task1: { name: 'Task 1 · Visual report', detail: 'Describe a chart, table, map or process' },
    task2: { name: 'Task 2 · Essay', detail: 'Opinion, discussion, problem or advantages' },
  },
  ielts_general: {
    task1: { name: 'Task 1 · Letter', detail: 'Formal, semi-formal or informal letter' },
    task2: { name: 'Task 2 · Essay', detail: 'A clear position with reasons and examples' },
  },
  cefr: {
    informal_letter: {
      name: 'Task 1.1 · Informal letter',
      detail: 'A short letter to a friend, about 50 words',
    },
    formal_letter: {
      name: 'Task 1.2 · Formal letter',
      detail: 'A letter to an organisation, 120–150 words',
    },
    essay: { name: 'Task 2 · Essay', detail: 'A structured argument, 180–200 words' },
    article: {
      name: 'Task 2 · Article',
      detail: 'An engaging article for a magazine, 180–200 words',
    },
  },
  free: {
    free: { name: 'Blank page', detail: 'No structure and no word limit' },
  },
};
