// Scenes are laid out without a font at hand, in the page and in the PDF alike, so text is
// measured by an estimate of the interface face's widths. The estimate errs on the wide side:
// a label given a little too much room only looks airy, one given too little collides.

const NARROW = new Set([..."iIjl.,:;’‘'!|()[]f t-"]);
const WIDE = new Set([...'mwMW%@']);
const CAPITAL = /[A-Z]/;
const DIGIT = /[0-9]/;

function advance(character: string): number {
  if (NARROW.has(character)) return 0.3;
  if (WIDE.has(character)) return 0.86;
  if (DIGIT.test(character)) return 0.57;
  if (CAPITAL.test(character)) return 0.66;
  return 0.54;
}

/** The estimated width of a one-line text at a size, bold a little wider. */
export function textWidth(text: string, size: number, bold = false): number {
  let em = 0;
  for (const character of text) em += advance(character);
  return em * size * (bold ? 1.06 : 1);
}

/** The text cut with "…" to fit a width. */
export function clipText(text: string, size: number, width: number, bold = false): string {
  if (textWidth(text, size, bold) <= width) return text;
  const characters = [...text];
  while (characters.length > 1 && textWidth(`${characters.join('')}\u2026`, size, bold) > width) {
    characters.pop();
  }
  return `${characters.join('').trimEnd()}\u2026`;
}

/**
 * A text broken into lines at spaces to fit a width, at most `most` lines; a text that needs
 * more has its last line cut with "…". A single word wider than the width is cut the same way.
 */
export function wrapText(
  text: string,
  size: number,
  width: number,
  most: number,
  bold = false,
): string[] {
  const words = text.split(/\s+/).filter((word) => word !== '');
  const lines: string[] = [];
  let current = '';
  for (const word of words) {
    const tried = current === '' ? word : `${current} ${word}`;
    if (current !== '' && textWidth(tried, size, bold) > width) {
      lines.push(current);
      current = word;
    } else {
      current = tried;
    }
  }
  if (current !== '') lines.push(current);
  if (lines.length > most) {
    const kept = lines.slice(0, most);
    kept[most - 1] = clipText(`${kept[most - 1]} ${lines[most]}`, size, width, bold);
    return kept.map((line) => clipText(line, size, width, bold));
  }
  return lines.map((line) => clipText(line, size, width, bold));
}
