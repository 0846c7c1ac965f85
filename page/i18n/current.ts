import { bindI18n, type I18n } from './bind-i18n';
import { catalogStore } from './catalog-store';
import type { Catalog } from './catalog-types';
import { defaultLanguage, type LanguageCode } from './languages';

/** The current language's code, or the default language while no catalog is loaded. */
export function currentLanguage(): LanguageCode {
  return catalogStore.get()?.lang ?? defaultLanguage;
}

/**
 * The current catalog, for code outside views (toasts, document contents). The start sequence
 * loads a catalog before anything can ask for one, so asking earlier is a programming error.
 */
export function messages(): Catalog {
  const state = catalogStore.get();
  if (state === null) throw new Error('No catalog is loaded yet: call setLanguage first');
  return state.m;
}

/** The current catalog with its formatting functions, for code outside views. */
export function currentI18n(): I18n {
  const state = catalogStore.get();
  if (state === null) throw new Error('No catalog is loaded yet: call setLanguage first');
  return bindI18n(state);
}
