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
  criteria: 'Критерии',
  strengths: 'Что получилось',
  improvements: 'Что улучшить',
  rewrites: 'Более сильные варианты',
  yours: 'Ваш вариант',
  stronger: 'Сильнее',
  nextSteps: 'Следующие шаги',
  bandUp: 'Чтобы получить {target}',
  outOf: 'из {max}',
};
