import type { Catalog } from '../../i18n/catalog-types';

export const exams: Catalog['exams'] = {
  ielts_academic: {
    name: 'IELTS Academic',
    short: 'Academic',
    detail: '1-topshiriqda diagramma, jarayon va xaritalar; 2-topshiriqda insho',
  },
  ielts_general: {
    name: 'IELTS General Training',
    short: 'General',
    detail: '1-topshiriqda xat; 2-topshiriqda insho',
  },
  cefr: {
    name: 'CEFR · Multilevel',
    short: 'CEFR',
    detail: 'O‘zbekistonning Multilevel imtihoni: ikki xat, so‘ng insho yoki maqola',
  },
  free: {
    name: 'Erkin yozish',
    short: 'Erkin yozish',
    detail: 'O‘z mavzungiz, o‘z sur’atingiz, imtihon qoidalarisiz',
  },
};
