import type { Catalog } from '../../i18n/catalog-types';

export const nav: Catalog['nav'] = {
  home: 'Главная',
  drafts: 'Черновики',
  templates: 'Структуры',
  mistakes: 'Мои ошибки',
  settings: 'Настройки',
  about: 'О программе',
  newSession: 'Новое занятие',
  commands: 'Команды',
  themeLight: 'Светлая тема',
  themeDark: 'Тёмная тема',
};
