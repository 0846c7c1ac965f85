import type { Catalog } from '../../i18n/catalog-types';

export const pdf: Catalog['pdf'] = {
  reportTitle: 'Оценка письменной работы',
  essayTitle: 'Ваше эссе с пометками',
  date: 'Дата',
  test: 'Экзамен',
  words: { one: '{n} слово', few: '{n} слова', many: '{n} слов', other: '{n} слова' },
  question: 'Вопрос',
  notes: 'Заметки',
  corrections: 'Исправления',
  page: 'Страница {n} из {total}',
  generated: 'Сделано в Inkharbor Writer',
  criteria: 'Критерии',
  strengths: 'Что получилось',
  improvements: 'Что улучшить',
  rewrites: 'Улучшенные варианты',
  yours: 'Ваш вариант',
  stronger: 'Улучшенный вариант',
  nextSteps: 'Следующие шаги',
  bandUp: 'Чтобы получить {target}',
  outOf: 'из {max}',
};
