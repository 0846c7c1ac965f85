// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { searchForm } from './search-form';

describe('searchForm', () => {
  it.each([
    ["o'tish", 'O‘tish'],
    ['o‘tish', "O'TISH"],
    ['g`oya', 'G‘oya'],
    ['gʻoya', 'G’oya'],
    ['maʼlumot', 'Ma’lumot'],
    ['ПАУЗА', 'пауза'],
  ])('reads %j and %j alike', (typed, shown) => {
    expect(searchForm(typed)).toBe(searchForm(shown));
  });

  it('keeps other letters apart', () => {
    expect(searchForm('otish')).not.toBe(searchForm('o‘tish'));
  });
});
