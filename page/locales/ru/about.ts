import type { Catalog } from '../../i18n/catalog-types';

export const about: Catalog['about'] = {
  title: 'О программе',
  headline: 'Занимайтесь спокойно.',
  headlineEmphasis: 'Поднимите балл.',
  tagline:
    'Спокойное место, чтобы тренировать письмо для IELTS и CEFR — и понять, что нужно для следующего балла.',
  version: 'Версия {version}',
  whatTitle: 'Что внутри',
  what: [
    'Занятия на время для IELTS Academic, IELTS General Training и узбекистанского экзамена CEFR multilevel',
    'Готовые структуры и примеры вопросов для каждого формата',
    'План, заметки, цель по словам и режим фокуса',
    'ИИ-оценка от вашего центра: баллы, исправления, улучшенные варианты и следующие шаги',
    'PDF-отчёты, файлы .writer и экспорт в обычный текст',
  ],
  privacyTitle: 'Ваши тексты принадлежат вам',
  privacy:
    'Черновики хранятся только на этом компьютере. Эссе покидает его, только когда вы нажимаете «Оценить», и только на сервер Inkharbor вашего собственного центра.',
  shortcutsTitle: 'Сочетания клавиш',
  shortcuts: [
    ['Ctrl N', 'Новое занятие'],
    ['Ctrl S', 'Сохранить сейчас'],
    ['Ctrl Shift S', 'Сохранить как .writer'],
    ['Ctrl K', 'Команды'],
    ['Ctrl Enter', 'Оценить'],
    ['Ctrl Shift F', 'Режим фокуса'],
    ['Ctrl B / I / U', 'Жирный, курсив, подчёркнутый'],
    ['Tab', 'Широкий пробел в тексте'],
    ['Esc Tab', 'Выйти из текста к боковой панели (Shift Tab: к панели инструментов)'],
    ['Esc', 'Закрыть диалог, выйти из режима фокуса'],
  ],
  creditsTitle: 'Сделано с помощью',
  credits:
    'Шрифты Fraunces, Figtree, Literata и Onest, а также PT Serif для редких букв кириллицы в PDF распространяются по лицензии SIL Open Font License. Приложение построено на GTK, WebKitGTK, Preact, Vite, Brotli и JSON for Modern C++.',
  website: 'Сайт Inkharbor',
};
