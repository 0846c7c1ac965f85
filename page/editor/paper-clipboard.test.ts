import { describe, expect, it } from 'vitest';
import { pasteDecision, pasteIntoPaper, rememberCopy } from './paper-clipboard';

describe('pasting under exam conditions', () => {
  const copied = ['Firstly, belonging provides emotional security.', 'One Two'];
  it.each([
    ['text copied within the paper', 'Firstly, belonging provides emotional security.', 'paste'],
    ['the same text with other line ends and spaces', 'One\r\n\r\n  Two ', 'paste'],
    ['text copied anywhere else', 'A model answer found online.', 'refuse'],
    ['part of a copied passage', 'belonging provides', 'refuse'],
    ['an empty clipboard', '  ', 'paste'],
  ] as const)('%s: %s', (_, text, decision) => {
    expect(pasteDecision(text, copied)).toBe(decision);
  });

  it('takes a copy within one paper as outside text for another', () => {
    rememberCopy('paper-a', 'My own sentence.');
    expect(pasteIntoPaper('paper-a', 'My own sentence.')).toBe('paste');
    expect(pasteIntoPaper('paper-b', 'My own sentence.')).toBe('refuse');
  });

  it('keeps the latest twenty copies, as a clipboard history does', () => {
    for (let copy = 0; copy < 21; copy += 1) rememberCopy('paper-c', `Copy ${copy}`);
    expect(pasteIntoPaper('paper-c', 'Copy 20')).toBe('paste');
    expect(pasteIntoPaper('paper-c', 'Copy 1')).toBe('paste');
    expect(pasteIntoPaper('paper-c', 'Copy 0')).toBe('refuse');
  });
});
