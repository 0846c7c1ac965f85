import type { Catalog } from '../../i18n/catalog-types';

// Each language is named in its own language, the same in every catalog.
export const lang: Catalog['lang'] = {
  uz: 'O‘zbekcha',
  ru: 'Русский',
  en: 'English',
};
