import type { Catalog } from '../../i18n/catalog-types';

export const levels: Catalog['levels'] = {
  A1: 'Начальный',
  A2: 'Элементарный',
  B1: 'Средний',
  B2: 'Выше среднего',
  C1: 'Продвинутый',
  C2: 'Владение в совершенстве',
};
