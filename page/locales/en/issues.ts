export const issues = {
  grammar: 'Grammar',
  vocabulary: 'Vocabulary',
  spelling: 'Spelling',
  punctuation: 'Punctuation',
  style: 'Style',
  coherence: 'Coherence',
  task: 'Task',
  minor: 'Minor',
  major: 'Major',
};
