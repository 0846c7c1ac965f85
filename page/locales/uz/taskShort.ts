import type { Catalog } from '../../i18n/catalog-types';

export const taskShort: Catalog['taskShort'] = {
  task1: '1-topshiriq',
  task2: '2-topshiriq',
  letter: 'Xat',
  informal_letter: 'Norasmiy xat',
  formal_letter: 'Rasmiy xat',
  essay: 'Insho',
  article: 'Maqola',
  free: 'Erkin yozish',
};
