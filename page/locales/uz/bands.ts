import type { Catalog } from '../../i18n/catalog-types';

// Looked up by the whole-number part of a band.
export const bands: Catalog['bands'] = {
  9: 'Ekspert foydalanuvchi',
  8: 'Juda yaxshi foydalanuvchi',
  7: 'Yaxshi foydalanuvchi',
  6: 'Malakali foydalanuvchi',
  5: 'O‘rtacha foydalanuvchi',
  4: 'Cheklangan foydalanuvchi',
  3: 'Juda cheklangan foydalanuvchi',
  2: 'Vaqti-vaqti bilan foydalanuvchi',
  1: 'Tilni bilmaydi',
  0: 'Baholanmagan',
};
