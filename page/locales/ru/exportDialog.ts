import type { Catalog } from '../../i18n/catalog-types';

export const exportDialog: Catalog['exportDialog'] = {
  title: 'Экспорт',
  subtitle: 'Сделайте копию, чтобы сохранить, распечатать или отправить.',
  pdf: 'PDF',
  pdfDetail: 'Эссе, свёрстанное для печати и отправки',
  pdfReport: 'PDF с оценкой',
  pdfReportDetail: 'Эссе и его последняя оценка в виде отчёта',
  writer: 'Файл Inkharbor Writer (.writer)',
  writerDetail: 'Редактируемая копия, которая открывается в Inkharbor Writer',
  html: 'Веб-страница (.html)',
  htmlDetail: 'Открывается в любом браузере, форматирование сохраняется',
  txt: 'Обычный текст (.txt)',
  txtDetail: 'Только слова, для любого приложения',
  preparing: 'Подготовка…',
  saved: 'Сохранено: {file}',
  failed: 'Не удалось экспортировать. Попробуйте другую папку.',
  dialogTitle: 'Экспорт копии',
  saveAsTitle: 'Сохранить черновик как',
  openTitle: 'Открыть файл Inkharbor Writer',
  fileLabel: 'Рукопись Inkharbor Writer',
};
