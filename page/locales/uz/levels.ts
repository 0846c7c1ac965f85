import type { Catalog } from '../../i18n/catalog-types';

export const levels: Catalog['levels'] = {
  A1: 'Boshlang‘ich',
  A2: 'Elementar',
  B1: 'O‘rta',
  B2: 'O‘rtadan yuqori',
  C1: 'Yuqori',
  C2: 'Mukammal',
};
