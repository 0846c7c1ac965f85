export const exams = {
  ielts_academic: {
    name: 'IELTS Academic',
    short: 'Academic',
    detail: 'Charts, processes and maps in Task 1; an essay in Task 2',
  },
  ielts_general: {
    name: 'IELTS General Training',
    short: 'General',
    detail: 'A letter in Task 1; an essay in Task 2',
  },
  cefr: {
    name: 'CEFR · Multilevel',
    short: 'CEFR',
    detail: 'Uzbekistan’s multilevel test: two letters, then an essay or article',
  },
  free: {
    name: 'Free writing',
    short: 'Free',
    detail: 'Your own topic, your own pace, no exam rules',
  },
};
