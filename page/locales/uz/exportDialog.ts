import type { Catalog } from '../../i18n/catalog-types';

export const exportDialog: Catalog['exportDialog'] = {
  title: 'Eksport',
  subtitle: 'Saqlash, chop etish yoki yuborish uchun nusxa oling.',
  pdf: 'PDF',
  pdfDetail: 'Chop etish va ulashish uchun sahifalangan insho',
  pdfReport: 'Baholash bilan PDF',
  pdfReportDetail: 'Insho va uning oxirgi baholashi, hisobot ko‘rinishida',
  writer: 'Inkharbor Writer fayli (.writer)',
  writerDetail: 'Inkharbor Writer ilovasida ochiladigan, tahrirlash mumkin bo‘lgan nusxa',
  html: 'Veb-sahifa (.html)',
  htmlDetail: 'Istalgan brauzerda ochiladi, formatlash saqlanadi',
  txt: 'Oddiy matn (.txt)',
  txtDetail: 'Faqat so‘zlar, istalgan ilova uchun',
  preparing: 'Tayyorlanmoqda…',
  saved: 'Saqlandi: {file}',
  failed: 'Eksport qilib bo‘lmadi. Boshqa jildni tanlab ko‘ring.',
  dialogTitle: 'Nusxani eksport qilish',
  saveAsTitle: 'Qoralamani boshqa nom bilan saqlash',
  openTitle: 'Inkharbor Writer faylini ochish',
  fileLabel: 'Inkharbor Writer qo‘lyozmasi',
};
