// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { safeFileName } from './safe-file-name';

describe('safeFileName', () => {
  it.each([
    ['words separated by forbidden characters', '  Cities/Villages: why? ', 'Cities Villages why'],
    ['a run of forbidden characters', 'a<>:"/\\|?*b', 'a b'],
    ['control characters', 'tab\there\u0000nul\u001fend', 'tab here nul end'],
    ['whitespace runs', 'many   spaces\n\nand lines', 'many spaces and lines'],
    ['only slashes', '////', 'Inkharbor Writer'],
    ['nothing', '', 'Inkharbor Writer'],
    ['only spaces', '   ', 'Inkharbor Writer'],
    ['letters of other scripts', 'Ўзбек тили — эссе', 'Ўзбек тили — эссе'],
  ])('cleans %s', (_case, name, expected) => {
    expect(safeFileName(name)).toBe(expected);
  });

  it('keeps the first 90 characters of a long title', () => {
    const title = 'abcdefghij'.repeat(20);
    expect(safeFileName(title)).toBe(title.slice(0, 90));
  });

  it('counts a character outside the basic plane as one and never splits it', () => {
    const name = '\u{1F4DD}'.repeat(100);
    expect(Array.from(safeFileName(name))).toHaveLength(90);
    expect(safeFileName(name)).toBe('\u{1F4DD}'.repeat(90));
  });

  it('trims before cutting, so leading spaces do not use up the length', () => {
    expect(safeFileName(`   ${'x'.repeat(95)}`)).toBe('x'.repeat(90));
  });
});
