import type { Catalog } from '../../i18n/catalog-types';

export const commands: Catalog['commands'] = {
  placeholder: 'Buyruqni yozing…',
  empty: 'Buyruq topilmadi',
  newSession: 'Yangi mashg‘ulot',
  openFile: '.writer faylini ochish',
  saveAs: '.writer sifatida saqlash',
  export: 'Eksport…',
  assess: 'Bu qoralamani baholash',
  focus: 'Diqqat rejimi',
  theme: 'Yorug‘ / qorong‘i mavzu',
  drafts: 'Qoralamalarga o‘tish',
  home: 'Bosh sahifaga o‘tish',
  mistakes: 'Mening xatolarimga o‘tish',
  settings: 'Sozlamalarni ochish',
  timer: 'Taymerni boshlash yoki to‘xtatib turish',
  duplicate: 'Qoralama nusxasini yaratish',
};
