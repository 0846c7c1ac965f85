import { catalogStore } from './catalog-store';
import type { LanguageCode } from './languages';
import { loadCatalog } from './load-catalog';

let latestRequest = 0;

/**
 * Switches the interface to `code`: loads its catalog, puts the language and catalog into the
 * catalog store and sets the document's language attribute. Resolves to false, with nothing
 * changed, when the catalog could not be loaded. When calls overlap, the last one wins, so a slow
 * earlier catalog never replaces the language chosen after it.
 */
export async function setLanguage(code: LanguageCode): Promise<boolean> {
  const request = ++latestRequest;
  const m = await loadCatalog(code).catch(() => null);
  if (m === null) return false;
  if (request !== latestRequest) return true;
  const current = catalogStore.get();
  if (current?.lang !== code || current.m !== m) catalogStore.set({ lang: code, m });
  document.documentElement.lang = code;
  return true;
}
