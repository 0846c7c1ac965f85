import type { Catalog } from '../../i18n/catalog-types';

export const exams: Catalog['exams'] = {
  ielts_academic: {
    name: 'IELTS Academic',
    short: 'Academic',
    detail: 'Графики, процессы и карты в задании 1; эссе в задании 2',
  },
  ielts_general: {
    name: 'IELTS General Training',
    short: 'General',
    detail: 'Письмо в задании 1; эссе в задании 2',
  },
  cefr: {
    name: 'CEFR · Multilevel',
    short: 'CEFR',
    detail: 'Экзамен Multilevel в Узбекистане: два письма, затем эссе или статья',
  },
  free: {
    name: 'Свободное письмо',
    short: 'Свободное письмо',
    detail: 'Своя тема, свой темп, без правил экзамена',
  },
};
