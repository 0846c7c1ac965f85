import type { Catalog } from '../../i18n/catalog-types';

export const pdf: Catalog['pdf'] = {
  reportTitle: 'Оценка письменной работы',
  essayTitle: 'Ваше эссе с пометками',
  date: 'Дата',
  test: 'Экзамен',
  words: 'слов',
  question: 'Вопрос',
  notes: 'Заметки',
  corrections: 'Исправления',
  page: 'Страница {n} из {total}',
  generated: 'Сделано в Inkharbor Writer',
};
