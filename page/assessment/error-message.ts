import type { Catalog } from '../i18n/catalog-types';
import { interpolate } from '../i18n/interpolate';
import type { CentreError } from './centre-error';
import { isPresent, textOf } from './raw-values';

/** The text of a count the service sent, as it will read in the message. */
function countText(value: unknown): string {
  return textOf(value) ?? '';
}

/**
 * The message for a failure, in the catalog's language. A code the catalog does not know gets
 * the general message; a text that is too short names its length and the centre's minimum when
 * the service said them.
 */
export function errorMessage(m: Catalog, error: string | CentreError | null | undefined): string {
  const code = typeof error === 'string' ? error : (error?.code ?? 'unknown');
  const details = typeof error === 'object' ? error?.details : undefined;
  if (
    code === 'text_too_short' &&
    isPresent(details?.word_count) &&
    isPresent(details?.minimum_words)
  ) {
    return interpolate(m.errors.text_too_short_n, {
      word_count: countText(details?.word_count),
      minimum_words: countText(details?.minimum_words),
    });
  }
  // Only the catalog's own entries count: a code such as "constructor" names no message.
  const entry: unknown = Object.hasOwn(m.errors, code)
    ? (m.errors as Record<string, unknown>)[code]
    : undefined;
  return typeof entry === 'string' ? entry : m.errors.unknown;
}
