import type { Catalog } from '../../i18n/catalog-types';

export const structures: Catalog['structures'] = {
  title: 'Готовые структуры',
  subtitle:
    'Форма текста, которую ждут экзаменаторы. Слова остаются вашими, а подсказки исчезают по мере того, как вы пишете.',
  use: 'Использовать структуру',
  sections: { one: '{n} часть', few: '{n} части', many: '{n} частей', other: '{n} части' },
  filterAll: 'Все',
};
