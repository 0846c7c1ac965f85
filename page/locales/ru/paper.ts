import type { Catalog } from '../../i18n/catalog-types';

export const paper: Catalog['paper'] = {
  fullPaper: 'Вся письменная часть',
  setup: {
    formatDetail: 'Все задания письменной части по порядку, на одних часах, как на экзамене',
    defaultTitle: '{exam} · вся письменная часть',
    tasks: { one: '{n} задание', few: '{n} задания', many: '{n} заданий', other: '{n} задания' },
    lastTaskAs: 'Задание 2 писать как',
    conditions: 'Условия экзамена',
    conditionsHint:
      'Без проверки орфографии и без вставки текста извне; подсказки, цель по словам и оценка — только после окончания; часы нельзя поставить на паузу.',
    start: 'Начать письменную часть',
  },
};
