import type { Catalog } from '../../i18n/catalog-types';

export const pdf: Catalog['pdf'] = {
  reportTitle: 'Yozma ishni baholash',
  essayTitle: 'Inshongiz, belgilangan holda',
  date: 'Sana',
  test: 'Imtihon',
  words: 'so‘z',
  question: 'Savol',
  notes: 'Eslatmalar',
  corrections: 'Tuzatishlar',
  page: '{n}-sahifa, jami {total}',
  generated: 'Inkharbor Writer’da tayyorlandi',
  criteria: 'Mezonlar',
  strengths: 'Nima yaxshi chiqdi',
  improvements: 'Nimani yaxshilash kerak',
  rewrites: 'Kuchliroq variantlar',
  yours: 'Sizniki',
  stronger: 'Kuchliroq',
  nextSteps: 'Keyingi qadamlar',
  bandUp: '{target} ga erishish uchun',
  outOf: '{max} balldan',
};
