import type { Catalog } from '../../i18n/catalog-types';

export const toasts: Catalog['toasts'] = {
  saved: 'Saqlandi',
  saveFailed: 'Saqlab bo‘lmadi. Matningiz joyida — .writer sifatida saqlab ko‘ring.',
  linked: '{file} fayliga bog‘landi',
  opened: '{file} ochildi',
  openFailed: 'Bu fayl Inkharbor Writer qo‘lyozmasi emas.',
  duplicated: 'Qoralama nusxasi yaratildi',
  applied: 'Tuzatish qo‘llandi',
  exampleAdded: 'Namuna insho qo‘shildi',
  noFolder: 'Jild ish stoli ilovasida ochiladi.',
  libraryUnreadable: 'Kutubxonani o‘qib bo‘lmadi.',
  libraryKeptAside:
    'Kutubxonani o‘qib bo‘lmadi. Uning fayli ma’lumotlar jildida {file} nomi bilan alohida saqlab qo‘yildi.',
  showFolder: 'Jildni ko‘rsatish',
};
