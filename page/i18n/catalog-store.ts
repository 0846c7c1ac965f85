import { createStore } from '../foundation/store';
import type { Catalog } from './catalog-types';
import type { LanguageCode } from './languages';

/** The current language and its catalog, held together so that a view never sees one without the other. */
export interface CatalogState {
  readonly lang: LanguageCode;
  readonly m: Catalog;
}

/** Empty (null) until the first catalog has been loaded. */
export const catalogStore = createStore<CatalogState | null>(null);
