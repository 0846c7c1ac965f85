import type { Catalog } from '../../i18n/catalog-types';

export const nav: Catalog['nav'] = {
  home: 'Bosh sahifa',
  drafts: 'Qoralamalar',
  templates: 'Tuzilmalar',
  mistakes: 'Mening xatolarim',
  settings: 'Sozlamalar',
  about: 'Ilova haqida',
  newSession: 'Yangi mashg‘ulot',
  commands: 'Buyruqlar',
  themeLight: 'Yorug‘ mavzu',
  themeDark: 'Qorong‘i mavzu',
};
