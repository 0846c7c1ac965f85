import type { Catalog } from '../../i18n/catalog-types';

export const window: Catalog['window'] = {
  minimize: 'Yig‘ish',
  maximize: 'Yoyish',
  close: 'Yopish',
  alreadyOpen: 'Inkharbor Writer shu ma’lumotlar jildi bilan allaqachon ochiq.',
  alreadyOpenDetail:
    'Ochiq oynaga o‘ting yoki uni yopib, Inkharbor Writer ilovasini qaytadan ishga tushiring.\n\nMa’lumotlar jildi: {folder}',
};
