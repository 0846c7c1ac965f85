import type { Catalog } from '../../i18n/catalog-types';

export const window: Catalog['window'] = {
  minimize: 'Yig‘ish',
  maximize: 'Yoyish',
  close: 'Yopish',
};
