import type { Catalog } from '../../i18n/catalog-types';

export const pdf: Catalog['pdf'] = {
  reportTitle: 'Yozma ishni baholash',
  essayTitle: 'Tuzatishlar belgilangan inshongiz',
  date: 'Sana',
  test: 'Imtihon',
  words: { other: '{n} so‘z' },
  question: 'Savol',
  notes: 'Qaydlar',
  corrections: 'Tuzatishlar',
  page: '{n}-sahifa, jami {total}',
  generated: 'Inkharbor Writer yordamida tayyorlandi',
  criteria: 'Mezonlar',
  strengths: 'Nima yaxshi chiqdi',
  improvements: 'Nimani yaxshilash kerak',
  rewrites: 'Yaxshilangan variantlar',
  yours: 'Sizning variantingiz',
  stronger: 'Yaxshilangan variant',
  nextSteps: 'Keyingi qadamlar',
  bandUp: 'Maqsad: {target}',
  outOf: '{max} balldan',
};
