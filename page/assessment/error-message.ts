import type { I18n } from '../i18n/bind-i18n';
import type { CentreError } from './centre-error';
import { isPresent, textOf } from './raw-values';

/** The text of a count the service sent, as it will read in the message. */
function countText(value: unknown): string {
  return textOf(value) ?? '';
}

// The text's length chooses the plural form of "words". A length the service sent as something
// other than a number is shown as it came, in the general form.
function lengthMessage(i18n: I18n, wordCount: unknown, minimum: unknown): string {
  const forms = i18n.m.errors.text_too_short_n;
  const values = { minimum_words: countText(minimum) };
  if (typeof wordCount === 'number' && Number.isFinite(wordCount)) {
    return i18n.plural(forms, wordCount, values);
  }
  return i18n.fmt(forms.other, { ...values, n: countText(wordCount) });
}

/**
 * The message for a failure, in the catalog's language. A code the catalog does not know gets
 * the general message; a text that is too short names its length and the centre's minimum when
 * the service said them.
 */
export function errorMessage(i18n: I18n, error: string | CentreError | null | undefined): string {
  const { m } = i18n;
  const code = typeof error === 'string' ? error : (error?.code ?? 'unknown');
  const details = typeof error === 'object' ? error?.details : undefined;
  if (
    code === 'text_too_short' &&
    isPresent(details?.word_count) &&
    isPresent(details?.minimum_words)
  ) {
    return lengthMessage(i18n, details?.word_count, details?.minimum_words);
  }
  // Only the catalog's own entries count: a code such as "constructor" names no message.
  const entry: unknown = Object.hasOwn(m.errors, code)
    ? (m.errors as Record<string, unknown>)[code]
    : undefined;
  return typeof entry === 'string' ? entry : m.errors.unknown;
}
