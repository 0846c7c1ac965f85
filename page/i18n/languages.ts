/** The interface languages, by the short code that the preferences and the document carry. */
export type LanguageCode = 'uz' | 'ru' | 'en';

export const languageCodes: readonly LanguageCode[] = ['uz', 'ru', 'en'];

export const defaultLanguage: LanguageCode = 'uz';

/**
 * The locale tag each language formats with. The document's own language attribute stays the
 * short code; only the formatting functions see these tags.
 */
export const localeTags: Readonly<Record<LanguageCode, string>> = {
  uz: 'uz-Latn-UZ',
  ru: 'ru-RU',
  en: 'en-GB',
};

export function isLanguageCode(value: unknown): value is LanguageCode {
  return typeof value === 'string' && (languageCodes as readonly string[]).includes(value);
}
