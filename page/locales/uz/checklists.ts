import type { Catalog } from '../../i18n/catalog-types';

export const checklists: Catalog['checklists'] = {
  report: [
    'Grafikda nima ko‘rsatilganini o‘z so‘zlaringiz bilan ifodalang',
    'Asosiy tendensiyalarning aniq umumiy sharhini yozing',
    'Ma’lumotlarni guruhlab taqqoslang, har bir raqamni sanab o‘tirmang',
    'Fikr bildirmang — faqat tasvirlang',
  ],
  essay: [
    'Savolning har bir qismiga javob bering',
    'Kirishda o‘z pozitsiyangizni bildiring',
    'Har bir asosiy xatboshida bitta asosiy fikr',
    'Har bir fikrni misol bilan asoslang',
    'Xulosada pozitsiyangizni yana bir bor bildiring',
  ],
  letter: [
    'Har bir bandni yoritib bering',
    'O‘quvchiga mos ohangni tanlang',
    'Xatni to‘g‘ri boshlang va to‘g‘ri yakunlang',
    'Nima istayotganingizni aniq ayting',
  ],
  article: [
    'Maqolaga sarlavha qo‘ying',
    'Birinchi satrlardanoq o‘quvchini qiziqtiring',
    'O‘quvchiga bevosita murojaat qiling',
    'Esda qoladigan fikr bilan yakunlang',
  ],
  free: [
    'O‘n daqiqa to‘xtamasdan yozing',
    'Bir marta ovoz chiqarib o‘qing',
    'Hech narsa qo‘shmaydigan bitta gapni olib tashlang',
  ],
};
