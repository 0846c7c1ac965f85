export const paper = {
  fullPaper: 'Full paper',
  setup: {
    formatDetail: 'Every task of the writing paper in order, against one clock, as on the day',
    defaultTitle: '{exam} · Full paper',
    tasks: { one: '{n} task', other: '{n} tasks' },
    lastTaskAs: 'Write Task 2 as',
    conditions: 'Exam conditions',
    conditionsHint:
      'No spell checker and no paste from outside the paper; hints, the word target and assessment wait until the end; the clock cannot be paused.',
    start: 'Start the paper',
  },
};
