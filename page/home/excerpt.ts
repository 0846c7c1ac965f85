/**
 * A short preview of a text: whitespace runs become single spaces, and a text longer than the
 * limit is cut there, loses its last (probably broken) word and ends in an ellipsis. A cut
 * text without any space in it keeps all it has, rather than losing everything to one long word.
 */
export function excerpt(text: string, limit: number): string {
  const flat = text.replace(/\s+/g, ' ').trim();
  if (flat.length <= limit) return flat;
  const cut = flat.slice(0, limit);
  const lastSpace = cut.lastIndexOf(' ');
  return `${lastSpace > 0 ? cut.slice(0, lastSpace) : cut}…`;
}
