// Each language is named in its own language, the same in every catalog.
export const lang = {
  uz: 'O‘zbekcha',
  ru: 'Русский',
  en: 'English',
};
