import type { Catalog } from '../../i18n/catalog-types';

export const window: Catalog['window'] = {
  minimize: 'Свернуть',
  maximize: 'Развернуть',
  close: 'Закрыть',
};
