import type { Catalog } from './catalog-types';
import type { LanguageCode } from './languages';

interface CatalogModule {
  catalog: Catalog;
}

// One dynamic import per language, so the bundler gives each catalog its own chunk and only the
// language in use is ever fetched.
const importers: Readonly<Record<LanguageCode, () => Promise<CatalogModule>>> = {
  uz: () => import('../locales/uz/index'),
  ru: () => import('../locales/ru/index'),
  en: () => import('../locales/en/index'),
};

const loaded = new Map<LanguageCode, Promise<Catalog>>();

/**
 * The catalog of a language, imported on first use and kept. A failed import is forgotten, so a
 * later call tries again instead of repeating the same failure.
 */
export function loadCatalog(code: LanguageCode): Promise<Catalog> {
  const known = loaded.get(code);
  if (known) return known;
  const loading = importers[code]().then((module) => module.catalog);
  loaded.set(code, loading);
  loading.catch(() => loaded.delete(code));
  return loading;
}
