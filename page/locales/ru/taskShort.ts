import type { Catalog } from '../../i18n/catalog-types';

export const taskShort: Catalog['taskShort'] = {
  task1: 'Задание 1',
  task2: 'Задание 2',
  letter: 'Письмо',
  informal_letter: 'Неофициальное письмо',
  formal_letter: 'Официальное письмо',
  essay: 'Эссе',
  article: 'Статья',
  free: 'Свободное письмо',
};
