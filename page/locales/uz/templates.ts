import type { Catalog } from '../../i18n/catalog-types';

// Greetings and closings keep the English formula, since the letter itself is written in English.
// The blank page's one paragraph has no label on purpose: it shows only its hint.
export const templates: Catalog['templates'] = {
  items: {
    't2-opinion': {
      name: 'Fikr (qo‘shilaman yoki qo‘shilmayman)',
      description: 'Birinchi xatboshidan oxirgisigacha aniq bir pozitsiya.',
      sections: [
        {
          label: 'Kirish',
          hint: 'Savolni o‘z so‘zlaringiz bilan bayon qiling va pozitsiyangizni aniq ayting.',
        },
        { label: 'Asosiy qism 1', hint: 'Birinchi sabab: asosiy gap, izoh va misol.' },
        { label: 'Asosiy qism 2', hint: 'Ikkinchi sabab, xuddi shunday yoritilgan.' },
        {
          label: 'Xulosa',
          hint: 'Pozitsiyangizni boshqa so‘zlar bilan takrorlang; yangi fikr qo‘shmang.',
        },
      ],
    },
    't2-discussion': {
      name: 'Ikki qarashni muhokama qilish',
      description: 'O‘z xulosangizdan oldin ikkala tomonga ham teng o‘rin.',
      sections: [
        {
          label: 'Kirish',
          hint: 'Bahsni tanishtiring va qaysi qarash tarafdori ekaningizni ayting.',
        },
        {
          label: '1-qarash',
          hint: 'Birinchi qarashni va uning tarafdorlari sababini misol bilan tushuntiring.',
        },
        { label: '2-qarash', hint: 'Ikkinchi qarashni ham xuddi shunday tushuntiring.' },
        { label: 'Xulosa', hint: 'Ikkala qarashni jamlang va o‘z fikringizni aniq bildiring.' },
      ],
    },
    't2-problem': {
      name: 'Muammo va yechim',
      description: 'Avval sabablar, so‘ng ularga javob beradigan yechimlar.',
      sections: [
        {
          label: 'Kirish',
          hint: 'Muammoni o‘z so‘zlaringiz bilan bayon qiling, sabab va yechimlarni qisqacha ayting.',
        },
        { label: 'Sabablar', hint: 'Asosiy sabablarni, har birini oqibati bilan tushuntiring.' },
        {
          label: 'Yechimlar',
          hint: 'Har bir sababga amaliy yechim toping va u qanday ishlashini ayting.',
        },
        { label: 'Xulosa', hint: 'Eng samarali chorani ayting.' },
      ],
    },
    't2-advantages': {
      name: 'Afzalliklar va kamchiliklar',
      description: 'Ikkala tomon o‘lchab ko‘rilgan; savol talab qilsa — aniq javob bilan.',
      sections: [
        {
          label: 'Kirish',
          hint: 'Mavzuni o‘z so‘zlaringiz bilan bayon qiling va qaysi tomon og‘irroq ekanini ayting.',
        },
        { label: 'Afzalliklar', hint: 'Eng kuchli afzalliklar: kimga va qanday foyda keltiradi.' },
        { label: 'Kamchiliklar', hint: 'Eng jiddiy kamchiliklar va ular qachon namoyon bo‘ladi.' },
        { label: 'Xulosa', hint: 'Savolga to‘g‘ridan-to‘g‘ri javob bering: afzalliklar ustunmi?' },
      ],
    },
    't2-two-part': {
      name: 'Ikki qismli savol',
      description: 'Har bir savolga alohida xatboshi va to‘g‘ridan-to‘g‘ri javob.',
      sections: [
        {
          label: 'Kirish',
          hint: 'Mavzuni o‘z so‘zlaringiz bilan bayon qiling va ikkala savolga qisqacha javob bering.',
        },
        { label: '1-qism', hint: 'Birinchi savolga sabablar va misol bilan to‘liq javob bering.' },
        { label: '2-qism', hint: 'Ikkinchi savolga ham xuddi shunday javob bering.' },
        { label: 'Xulosa', hint: 'Ikkala javobni bir-ikki gapda jamlang.' },
      ],
    },
    't1-chart': {
      name: 'Diagramma yoki jadval hisoboti',
      description: 'Tendensiyalarga umumiy nazar, so‘ng raqamlar bilan guruhlangan tafsilotlar.',
      sections: [
        {
          label: 'Kirish',
          hint: 'Diagramma nimani ko‘rsatishini ayting: nima, qayerda, qachon, qaysi birlikda.',
        },
        { label: 'Umumiy sharh', hint: 'Ikki-uchta asosiy tendensiya yoki farq, raqamlarsiz.' },
        {
          label: 'Tafsilotlar 1',
          hint: 'Bog‘liq ma’lumotlarni guruhlang va tanlangan raqamlar bilan solishtiring.',
        },
        { label: 'Tafsilotlar 2', hint: 'Qolgan farq, eng yuqori nuqta yoki istisno.' },
      ],
    },
    't1-process': {
      name: 'Jarayon sxemasi',
      description: 'Bosqichlar tartib bilan, majhul nisbat va ketma-ketlik so‘zlari bilan.',
      sections: [
        { label: 'Kirish', hint: 'Sxema qaysi jarayonni ko‘rsatishini ayting.' },
        {
          label: 'Umumiy sharh',
          hint: 'Necha bosqich borligi, jarayon qayerda boshlanib, qayerda tugashi.',
        },
        {
          label: 'Bosqichlar 1',
          hint: 'Jarayonning birinchi yarmi, tartib bilan (first, then, after that).',
        },
        { label: 'Bosqichlar 2', hint: 'Jarayonning qolgan qismi, tayyor mahsulotgacha.' },
      ],
    },
    't1-map': {
      name: 'Xaritalar: avval va hozir',
      description: 'Avval eng katta o‘zgarishlar, so‘ng nima qayerga ko‘chgani.',
      sections: [
        {
          label: 'Kirish',
          hint: 'Xaritalar nimani ko‘rsatishini va qaysi yillarni solishtirishini ayting.',
        },
        { label: 'Umumiy sharh', hint: 'Eng muhim umumiy o‘zgarishlar.' },
        {
          label: 'O‘zgarishlar 1',
          hint: 'Nima olib tashlangan, almashtirilgan yoki qurilgan — joylari bilan.',
        },
        { label: 'O‘zgarishlar 2', hint: 'Nima o‘zgarmay qolgani va kichikroq o‘zgarishlar.' },
      ],
    },
    'gt-formal': {
      name: 'Rasmiy xat',
      description: 'Kompaniya yoki mansabdor shaxsga: xushmuomala, aniq, to‘liq.',
      sections: [
        { label: 'Murojaat', hint: 'Masalan: «Dear Sir or Madam,»' },
        { label: 'Maqsad', hint: 'Nima uchun yozayotganingizni bir-ikki gapda ayting.' },
        { label: 'Talab 1', hint: 'Topshiriqning birinchi talabini batafsil yoriting.' },
        { label: 'Talab 2', hint: 'Topshiriqning ikkinchi talabini yoriting.' },
        {
          label: 'Talab 3',
          hint: 'Uchinchi talabni yoriting va nima qilinishini xohlashingizni ayting.',
        },
        { label: 'Yakun', hint: 'Masalan: «Yours faithfully,» va to‘liq ismingiz' },
      ],
    },
    'gt-informal': {
      name: 'Norasmiy xat',
      description: 'Do‘stga: samimiy, tabiiy, har bir talab bajarilgan.',
      sections: [
        { label: 'Murojaat', hint: 'Masalan: «Dear Aziz,»' },
        { label: 'Boshlanish', hint: 'Samimiy boshlanish, so‘ng nima uchun yozayotganingiz.' },
        { label: 'Talab 1', hint: 'Topshiriqning birinchi talabini yoriting.' },
        { label: 'Talab 2', hint: 'Topshiriqning ikkinchi talabini yoriting.' },
        { label: 'Talab 3', hint: 'Topshiriqning uchinchi talabini yoriting.' },
        { label: 'Yakun', hint: 'Masalan: «Best wishes,» va ismingiz' },
      ],
    },
    'cefr-informal': {
      name: 'Norasmiy xat (1.1-topshiriq)',
      description: 'Do‘stga taxminan 50 so‘z, vaziyatga aniq javob.',
      sections: [
        { label: 'Murojaat', hint: 'Masalan: «Hi Malika,»' },
        {
          label: 'Xabar',
          hint: 'Vaziyatga javob bering: munosabat bildiring, tushuntiring, taklif qiling — samimiy ohangda.',
        },
        { label: 'Yakun', hint: 'Masalan: «Take care,» va ismingiz' },
      ],
    },
    'cefr-formal': {
      name: 'Rasmiy xat (1.2-topshiriq)',
      description: 'Tashkilotga 120–150 so‘z, rasmiy uslubda.',
      sections: [
        { label: 'Murojaat', hint: 'Masalan: «Dear Sir or Madam,»' },
        { label: 'Maqsad', hint: 'Nima uchun yozayotganingizni ayting.' },
        { label: 'Tafsilotlar', hint: 'Vaziyatni va uning sizga ta’sirini tasvirlang.' },
        { label: 'Iltimos', hint: 'Ulardan nima qilishlarini xohlashingizni aniq ayting.' },
        { label: 'Yakun', hint: 'Masalan: «Yours faithfully,» va to‘liq ismingiz' },
      ],
    },
    'cefr-essay': {
      name: 'Insho (2-topshiriq)',
      description: '180–200 so‘z: pozitsiya, ikki yoritilgan dalil, xulosa.',
      sections: [
        { label: 'Kirish', hint: 'Mavzuni tanishtiring va fikringizni ayting.' },
        { label: 'Dalil 1', hint: 'Birinchi dalilingiz, izoh va misol bilan.' },
        { label: 'Dalil 2', hint: 'Ikkinchi dalilingiz yoki masalaning boshqa tomoni.' },
        { label: 'Xulosa', hint: 'Jamlang va fikringizni yana bir bor ayting.' },
      ],
    },
    'cefr-article': {
      name: 'Maqola (2-topshiriq)',
      description: 'Jurnal uchun 180–200 so‘z: sarlavha, qiziqarli boshlanish, o‘z ovozingiz.',
      sections: [
        { label: 'Sarlavha', hint: 'Qisqa va esda qoladigan sarlavha.' },
        { label: 'Qiziqarli boshlanish', hint: 'Savol, fakt yoki qisqa hikoya bilan boshlang.' },
        { label: 'Asosiy qism 1', hint: 'Asosiy fikringiz, hayotiy misol bilan.' },
        { label: 'Asosiy qism 2', hint: 'Ikkinchi fikr yoki o‘quvchiga maslahat.' },
        { label: 'Yakun', hint: 'Esda qoladigan fikr yoki savol bilan tugating.' },
      ],
    },
    blank: {
      name: 'Bo‘sh sahifa',
      description: 'Tuzilmasiz: faqat siz va sahifa.',
      sections: [{ label: '', hint: 'Yozishni boshlang…' }],
    },
  },
};
