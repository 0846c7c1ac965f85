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
};
