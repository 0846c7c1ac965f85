import { useStore } from '../foundation/use-store';
import { bindI18n, type I18n } from './bind-i18n';
import { catalogStore } from './catalog-store';

/**
 * The current catalog and formatting functions; the view is redrawn when the language changes.
 * The start sequence loads a catalog before the first render, so a view without one is a
 * programming error (in tests: `await setLanguage('en')` first).
 */
export function useI18n(): I18n {
  const state = useStore(catalogStore);
  if (state === null) throw new Error('No catalog is loaded yet: call setLanguage first');
  return bindI18n(state);
}
