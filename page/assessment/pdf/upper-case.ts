/**
 * Upper case by the Unicode mapping alone, the same in every interface language: a locale's own
 * rules (the Turkish dotted İ, for one) must not change what a printed label reads.
 */
export function upperCase(text: string): string {
  return text.toUpperCase();
}
