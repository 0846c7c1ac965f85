import type { Catalog } from '../../i18n/catalog-types';

export const window: Catalog['window'] = {
  minimize: 'Свернуть',
  maximize: 'Развернуть',
  close: 'Закрыть',
  alreadyOpen: 'Inkharbor Writer уже открыт с этой папкой данных.',
  alreadyOpenDetail:
    'Перейдите в открытое окно или закройте его и снова запустите Inkharbor Writer.\n\nПапка данных: {folder}',
};
