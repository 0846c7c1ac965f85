export const pdf = {
  reportTitle: 'Writing assessment',
  essayTitle: 'Your essay, marked',
  date: 'Date',
  test: 'Test',
  words: 'words',
  question: 'Question',
  notes: 'Notes',
  corrections: 'Corrections',
  page: 'Page {n} of {total}',
  generated: 'Made with Inkharbor Writer',
};
