export const taskShort = {
  task1: 'Task 1',
  task2: 'Task 2',
  letter: 'Letter',
  informal_letter: 'Informal letter',
  formal_letter: 'Formal letter',
  essay: 'Essay',
  article: 'Article',
  free: 'Free writing',
};
