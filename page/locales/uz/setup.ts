import type { Catalog } from '../../i18n/catalog-types';

export const setup: Catalog['setup'] = {
  title: 'Yangi yozish mashg‘uloti',
  steps: ['Imtihon', 'Format', 'Mashg‘ulot'],
  testQuestion: 'Nimaga tayyorlanyapsiz?',
  testHint:
    'Bu formatlar, standart vaqt va so‘z me’yorini belgilaydi. Hammasini keyin o‘zgartirish mumkin.',
  formatQuestion: 'Formatni tanlang.',
  formatHint: 'Vaqt va so‘z me’yori dastlab imtihon standartiga moslanadi.',
  sessionQuestion: 'Savolingiz va sur’atingiz.',
  sessionHint: 'Savol sahifangiz tepasida mahkamlanib turadi.',
  titleLabel: 'Sarlavha',
  titlePlaceholder: 'Qoralamaga nom bering',
  promptLabel: 'Savol',
  promptPlaceholder: 'Savolni to‘liq qo‘ying yoki yozing…',
  promptFree: 'Erkin yozish uchun bo‘sh qoldiring',
  samples: 'Namuna savollar',
  sampleUse: 'Shu savolni tanlash',
  shuffle: 'Boshqasi',
  structureLabel: 'Tuzilma',
  structureNone: 'Tuzilmasiz (bo‘sh sahifa)',
  timerLabel: 'Taymer',
  custom: 'Boshqa',
  customMinutes: 'Daqiqa',
  targetLabel: 'So‘z me’yori',
  start: 'Yozishni boshlash',
  summary: '{time} · {length}',
};
