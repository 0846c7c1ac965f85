import type { Catalog } from '../../i18n/catalog-types';

export const paper: Catalog['paper'] = {
  fullPaper: 'To‘liq yozma qism',
  setup: {
    formatDetail: 'Yozma qismning barcha topshiriqlari ketma-ket, bitta soat bilan, imtihondagidek',
    defaultTitle: '{exam} · to‘liq yozma qism',
    tasks: { other: '{n} ta topshiriq' },
    lastTaskAs: '2-topshiriqni yozish shakli',
    conditions: 'Imtihon sharoiti',
    conditionsHint:
      'Imlo tekshiruvi yo‘q, tashqaridan matn qo‘yib bo‘lmaydi; ko‘rsatmalar, so‘z me’yori va baholash faqat oxirida; soatni to‘xtatib turib bo‘lmaydi.',
    start: 'Yozma qismni boshlash',
  },
  bar: {
    label: 'Yozma qism topshiriqlari',
    taskWords: '{task}: {words}; topshiriq {minimum} talab qiladi',
    atLeast: { other: 'kamida {n} so‘z' },
    conditions: 'Imtihon sharoiti',
    clockFixed: 'Imtihon soatini to‘xtatib turib bo‘lmaydi.',
    finish: 'Ishni topshirish',
    finishTask: 'Yozishni tugatish',
    finishTitle: 'Ishni hozir topshirasizmi?',
    finishTaskTitle: 'Hozir tugatasizmi?',
    finishBody:
      'Barcha topshiriqlar yopiladi: javoblaringizni o‘qish mumkin, lekin o‘zgartirib bo‘lmaydi. Keyin yozma qismni baholash mumkin.',
    finishTaskBody:
      'Matn yopiladi: uni o‘qish mumkin, lekin o‘zgartirib bo‘lmaydi. Keyin uni baholash mumkin.',
    timeUp: 'Vaqt tugadi',
    finished: 'Yakunlandi',
    lockedNote: 'Endi faqat o‘qish mumkin. Topshiriqni qayta ishlash uchun undan nusxa oling.',
    assessPaper: 'Yozma qismni baholash',
    report: 'Yozma qism hisoboti',
    pasteRefused: 'Imtihon sharoitida faqat shu yozma qismdan nusxa olingan matnni qo‘yish mumkin.',
    assessLater: 'Baholash vaqt tugaganda yoki ishni tugatganingizda ochiladi.',
    timeUpToast: 'Vaqt tugadi. Barcha topshiriqlar yopildi; endi yozma qismni baholash mumkin.',
    timeUpTaskToast: 'Vaqt tugadi. Matn yopildi; endi uni baholash mumkin.',
    lockedApply: 'Bu topshiriq yopilgan: yozma qism tugagan. Uni qayta ishlash uchun nusxa oling.',
  },
  remove: {
    title: 'Butun yozma qism o‘chirilsinmi?',
    body: '«{title}» — yozma qismning topshirig‘i. Uni o‘chirsangiz, yozma qismning barcha topshiriqlari o‘chadi; buni bir necha soniya ichida bekor qilish mumkin.',
    confirm: 'Yozma qismni o‘chirish',
  },
  report: {
    mode: 'Baholash turi',
    started: 'Boshlangan: {date}',
    timeUsed: '{used} / {allowed}',
    writingBand: 'Yozish bo‘yicha ball',
    bandRule:
      '2-topshiriq 1-topshiriqdan ikki baravar ko‘p hisoblanadi; natija eng yaqin yarim ballgacha yaxlitlanadi.',
    bandWaiting: 'Ikkala topshiriq ham ball olgach, yozish bo‘yicha ball shu yerda chiqadi.',
    levelsTitle: 'Topshiriqlar bo‘yicha daraja',
    levelsWaiting: 'Har bir topshiriq darajasi baholangach shu yerda chiqadi.',
    running:
      'Yozma qism hali davom etmoqda. Uni baholash uchun ishni topshiring yoki vaqt tugashini kuting.',
    backToPaper: 'Yozma qismga qaytish',
    assessBody:
      'Har bir topshiriq markazga alohida so‘rov bo‘lib boradi va o‘z hisoboti bilan qaytadi.',
    assessAgain: 'Yozma qismni qayta baholash',
    tasksTitle: 'Topshiriqlar',
    openReport: 'Hisobotni ochish',
    notAssessed: 'Hali baholanmagan',
    tooShort: { other: 'Baholash uchun juda qisqa: kamida {n} so‘z yozing' },
    failed: 'Baholash yakunlanmadi: {reason}',
  },
  rows: {
    inProgress: 'Davom etmoqda',
    menuDelete: 'Yozma qismni o‘chirish',
  },
  pdf: {
    title: 'Yozma qism',
    timeUsed: 'Sarflangan vaqt',
  },
};
