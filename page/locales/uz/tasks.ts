import type { Catalog } from '../../i18n/catalog-types';

export const tasks: Catalog['tasks'] = {
  ielts_academic: {
    task1: {
      name: '1-topshiriq · Vizual hisobot',
      detail: 'Diagramma, jadval, xarita yoki jarayonni tasvirlang',
    },
    task2: { name: '2-topshiriq · Insho', detail: 'Fikr, muhokama, muammo yoki afzalliklar' },
  },
  ielts_general: {
    task1: { name: '1-topshiriq · Xat', detail: 'Rasmiy, yarim rasmiy yoki norasmiy xat' },
    task2: { name: '2-topshiriq · Insho', detail: 'Sabab va misollar bilan aniq nuqtai nazar' },
  },
  cefr: {
    informal_letter: {
      name: '1.1-topshiriq · Norasmiy xat',
      detail: 'Do‘stga qisqa xat, taxminan 50 so‘z',
    },
    formal_letter: {
      name: '1.2-topshiriq · Rasmiy xat',
      detail: 'Tashkilotga xat, 120–150 so‘z',
    },
    essay: { name: '2-topshiriq · Insho', detail: 'Puxta tuzilgan mulohaza, 180–200 so‘z' },
    article: {
      name: '2-topshiriq · Maqola',
      detail: 'Jurnal uchun qiziqarli maqola, 180–200 so‘z',
    },
  },
  free: {
    free: { name: 'Bo‘sh sahifa', detail: 'Tuzilmasiz, so‘z soni cheklanmagan' },
  },
};
