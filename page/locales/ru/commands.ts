import type { Catalog } from '../../i18n/catalog-types';

export const commands: Catalog['commands'] = {
  placeholder: 'Введите команду…',
  empty: 'Команда не найдена',
  newSession: 'Новое занятие',
  openFile: 'Открыть файл .writer',
  saveAs: 'Сохранить как .writer',
  export: 'Экспорт…',
  assess: 'Оценить этот черновик',
  focus: 'Режим фокуса',
  theme: 'Светлая / тёмная тема',
  drafts: 'Перейти к черновикам',
  home: 'На главную',
  mistakes: 'Перейти к моим ошибкам',
  settings: 'Открыть настройки',
  timer: 'Запустить таймер или поставить на паузу',
  duplicate: 'Дублировать черновик',
};
