import type { Catalog } from '../../i18n/catalog-types';

export const errors: Catalog['errors'] = {
  rate_limited: 'Urinishlar juda ko‘p. Bir daqiqa kutib, qayta urinib ko‘ring.',
  ai_budget_exhausted:
    'Markazingiz bu oy uchun AI baholashlarini tugatdi. Iltimos, o‘qituvchingizga xabar bering.',
  text_too_short: 'Matn baholash uchun juda qisqa. Yana biroz yozib, qayta urinib ko‘ring.',
  refused:
    'Bu matnni baholab bo‘lmadi. Bu ingliz tilidagi o‘z inshongiz ekanini tekshirib, qayta urinib ko‘ring.',
  ai_unavailable:
    'Markazingizda AI baholash biroz vaqtga to‘xtab turibdi. Bir necha daqiqadan so‘ng qayta urinib ko‘ring.',
  client_ref_conflict:
    'Bu baholash avval boshqa matn bilan yuborilgan. Yangidan yuborish uchun «Baholash»ni yana bosing.',
  validation_error:
    'Markazingiz bu so‘rovni qabul qilmadi. Inkharbor Writer ilovasini yangilang yoki markazingizga xabar bering.',
  feature_disabled:
    'Markazingiz AI baholashni hozircha o‘chirib qo‘ygan. O‘qituvchingiz uni qayta yoqishi mumkin.',
  invalid_output: 'Baholash to‘liq kelmadi. Hech narsa hisobga olinmadi — qayta urinib ko‘ring.',
  text_too_long: 'Bu matn bir martada baholash uchun juda uzun. Qisqaroq qismini baholang.',
  text_too_short_n: {
    other: 'Matnda {n} ta so‘z bor; markazingizga kamida {minimum_words} ta so‘z kerak.',
  },
  not_found: 'Bu baholash endi markazingiz serverida yo‘q. Qoralamani qayta baholang.',
  assessment_failed:
    'Baholash yakunlanmadi. Qoralamangiz xavfsiz — bir daqiqadan so‘ng qayta urinib ko‘ring.',
  network: 'Markazingizga ulanib bo‘lmadi. Internet aloqasini tekshirib, qayta urinib ko‘ring.',
  timeout: 'Markazingiz juda uzoq javob bermadi. Birozdan so‘ng qayta urinib ko‘ring.',
  server_error:
    'Markazingiz serverida muammo yuz berdi. Bir necha daqiqadan so‘ng qayta urinib ko‘ring.',
  not_a_centre:
    'Bu manzilda hech qanday Inkharbor markazi javob bermadi. Sozlamalarda markaz manzilini tekshiring.',
  insecure_url: 'Bu manzil xavfsiz emas (https talab qilinadi).',
  bad_url: 'Bu manzildan foydalanib bo‘lmaydi.',
  unknown: 'Nimadir noto‘g‘ri ketdi. Qayta urinib ko‘ring.',
  no_centre:
    'Markaz hali sozlanmagan. Markazingiz manzilini Sozlamalardagi «AI fikr-mulohazasi» bo‘limida kiriting.',
};
