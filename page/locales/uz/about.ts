import type { Catalog } from '../../i18n/catalog-types';

export const about: Catalog['about'] = {
  title: 'Ilova haqida',
  headline: 'Xotirjam mashq qiling.',
  headlineEmphasis: 'Ballingizni oshiring.',
  tagline:
    'IELTS va CEFR yozma ishlarini mashq qilish uchun sokin joy — keyingi ballingiz uchun nima kerakligini ham bilib olasiz.',
  version: 'Versiya {version}',
  whatTitle: 'Ichida nimalar bor',
  what: [
    'IELTS Academic, IELTS General Training va O‘zbekistonning CEFR Multilevel imtihoni uchun vaqtli mashg‘ulotlar',
    'Har bir format uchun tayyor tuzilmalar va namunaviy savollar',
    'Reja, qaydlar, so‘z me’yori va diqqat rejimi',
    'Markazingizdan AI baholash: ballar, tuzatishlar, yaxshilangan variantlar va keyingi qadamlar',
    'PDF hisobotlar, .writer fayllari va oddiy matn eksporti',
  ],
  privacyTitle: 'Yozganlaringiz — sizniki',
  privacy:
    'Qoralamalar faqat shu kompyuterda saqlanadi. Insho kompyuterdan faqat «Baholash»ni bosganingizda chiqadi va faqat o‘z markazingizning Inkharbor serveriga yuboriladi.',
  shortcutsTitle: 'Tezkor tugmalar',
  shortcuts: [
    ['Ctrl N', 'Yangi mashg‘ulot'],
    ['Ctrl S', 'Hozir saqlash'],
    ['Ctrl Shift S', '.writer sifatida saqlash'],
    ['Ctrl K', 'Buyruqlar'],
    ['Ctrl Enter', 'Baholash'],
    ['Ctrl Shift F', 'Diqqat rejimi'],
    ['Ctrl B / I / U', 'Qalin, kursiv, tagi chizilgan'],
    ['Tab', 'Matnda keng bo‘shliq'],
    ['Esc Tab', 'Matndan yon panelga o‘tish (Shift Tab: asboblar paneliga)'],
    ['Esc', 'Dialogni yopish, diqqat rejimidan chiqish'],
  ],
  creditsTitle: 'Nimalar bilan yaratilgan',
  credits:
    'Fraunces, Figtree, Literata, Onest shriftlari hamda PDF fayllardagi kam uchraydigan kirill harflari uchun PT Serif shrifti SIL Open Font License asosida tarqatiladi. Ilova GTK, WebKitGTK, Preact, Vite, Brotli va JSON for Modern C++ asosida qurilgan.',
  website: 'Inkharbor sayti',
};
