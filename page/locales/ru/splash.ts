import type { Catalog } from '../../i18n/catalog-types';

export const splash: Catalog['splash'] = {
  skip: 'Нажмите любую клавишу, чтобы пропустить',
};
