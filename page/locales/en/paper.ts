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
  bar: {
    label: 'Tasks of the paper',
    taskWords: '{task}: {words}; the task asks for {minimum}',
    atLeast: { one: 'at least {n} word', other: 'at least {n} words' },
    conditions: 'Exam conditions',
    clockFixed: 'An exam clock cannot be paused.',
    finish: 'Finish paper',
    finishTask: 'Finish writing',
    finishTitle: 'Finish the paper now?',
    finishTaskTitle: 'Finish writing now?',
    finishBody:
      'Every task locks: you can read your answers but no longer change them. Then you can assess the paper.',
    finishTaskBody:
      'Your text locks: you can read it but no longer change it. Then you can assess it.',
    timeUp: 'Time is up',
    finished: 'Finished',
    lockedNote: 'Read-only now. Duplicate a task to revise it.',
    assessPaper: 'Assess the paper',
    report: 'Paper report',
    pasteRefused: 'Under exam conditions only text copied within this paper can be pasted.',
    assessLater: 'Assessment opens when the time is up or you finish.',
    timeUpToast: 'Time is up. Every task is locked; you can assess the paper now.',
    timeUpTaskToast: 'Time is up. Your text is locked; you can assess it now.',
    lockedApply: 'This task is read-only since the paper ended. Duplicate it to revise it.',
  },
  remove: {
    title: 'Delete the whole paper?',
    body: '“{title}” is a task of a paper. Deleting it deletes every task of the paper; you can undo it for a few seconds.',
    confirm: 'Delete the paper',
  },
  report: {
    mode: 'Kind of assessment',
    started: 'Started {date}',
    timeUsed: '{used} of {allowed}',
    writingBand: 'Writing band',
    bandRule:
      'Task 2 counts twice as much as Task 1; the result is rounded to the nearest half band.',
    bandWaiting: 'The writing band appears once both tasks have a band.',
    levelsTitle: 'Levels by task',
    levelsWaiting: 'Each task’s level appears here once it is assessed.',
    running:
      'The paper is still running. Finish it, or let the time run out, before it is assessed.',
    backToPaper: 'Back to the paper',
    assessBody:
      'Each task goes to your centre as a request of its own and comes back with its own report.',
    assessAgain: 'Assess the paper again',
    tasksTitle: 'Tasks',
    openReport: 'Open the report',
    notAssessed: 'Not assessed yet',
    tooShort: {
      one: 'Too short to assess: write at least {n} word',
      other: 'Too short to assess: write at least {n} words',
    },
    failed: 'The assessment did not finish: {reason}',
  },
  rows: {
    inProgress: 'In progress',
    menuDelete: 'Delete paper',
  },
  pdf: {
    title: 'Writing paper',
    timeUsed: 'Time used',
  },
};
