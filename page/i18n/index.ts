export type { I18n } from './bind-i18n';
export { catalogStore, type CatalogState } from './catalog-store';
export type { Catalog, Paragraph, Plural, TextPair } from './catalog-types';
export { currentLanguage, messages } from './current';
export type { DateInput } from './date-input';
export { formatWeekday } from './format-weekday';
export type { MessageValues } from './interpolate';
export {
  defaultLanguage,
  isLanguageCode,
  languageCodes,
  localeTags,
  type LanguageCode,
} from './languages';
export { setLanguage } from './set-language';
export { useI18n } from './use-i18n';
