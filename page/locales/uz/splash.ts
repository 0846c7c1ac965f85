import type { Catalog } from '../../i18n/catalog-types';

export const splash: Catalog['splash'] = {
  skip: 'O‘tkazib yuborish uchun istalgan tugmani bosing',
};
