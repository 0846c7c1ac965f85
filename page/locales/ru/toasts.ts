import type { Catalog } from '../../i18n/catalog-types';

export const toasts: Catalog['toasts'] = {
  saved: 'Сохранено',
  saveFailed: 'Не удалось сохранить. Ваш текст на месте — попробуйте «Сохранить как».',
  linked: 'Связано с файлом {file}',
  opened: 'Открыт файл {file}',
  openFailed: 'Этот файл не является рукописью Inkharbor Writer.',
  duplicated: 'Черновик продублирован',
  applied: 'Исправление применено',
  exampleAdded: 'Пример эссе добавлен',
  noFolder: 'Папка открывается в настольном приложении.',
  libraryUnreadable: 'Не удалось прочитать библиотеку.',
  libraryKeptAside:
    'Не удалось прочитать библиотеку. Её файл сохранён отдельно в папке данных под именем {file}.',
  showFolder: 'Показать папку',
};
