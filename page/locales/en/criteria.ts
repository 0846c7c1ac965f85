export const criteria = {
  task_achievement: 'Task achievement',
  task_response: 'Task response',
  coherence_cohesion: 'Coherence and cohesion',
  lexical_resource: 'Lexical resource',
  grammatical_range_accuracy: 'Grammatical range and accuracy',
  task_fulfilment: 'Task fulfilment',
  organisation: 'Organisation',
  vocabulary: 'Vocabulary',
  grammar: 'Grammar',
  clarity: 'Clarity',
  structure: 'Structure',
};
