import type { Catalog } from '../../i18n/catalog-types';

export const issues: Catalog['issues'] = {
  grammar: 'Грамматика',
  vocabulary: 'Лексика',
  spelling: 'Орфография',
  punctuation: 'Пунктуация',
  style: 'Стиль',
  coherence: 'Связность',
  task: 'Задание',
  minor: 'Незначительная',
  major: 'Серьёзная',
};
