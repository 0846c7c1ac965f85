import { beforeAll, describe, expect, it } from 'vitest';
import { setLanguage } from '../i18n/set-language';
import { textExport } from './text-export';
import { testDocument } from './test-documents';

beforeAll(async () => {
  await setLanguage('en');
});

describe('textExport', () => {
  const twoParagraphs = '<p>First paragraph here.</p><p>Second one<br>with a break.</p>';

  it.each([
    [
      'neither question nor notes',
      { prompt: '', notes: '' },
      'Essay\nIELTS Academic · Task 2\n\nFirst paragraph here.\n\nSecond one\nwith a break.\n',
    ],
    [
      'notes of spaces only',
      { prompt: '', notes: '   \n ' },
      'Essay\nIELTS Academic · Task 2\n\nFirst paragraph here.\n\nSecond one\nwith a break.\n',
    ],
    [
      'a question and notes',
      { prompt: 'Is it good?', notes: '  Use examples.  ' },
      'Essay\nIELTS Academic · Task 2\n\nQuestion: Is it good?\n\nFirst paragraph here.\n\n' +
        'Second one\nwith a break.\n\nNotes:\nUse examples.\n',
    ],
    [
      'free writing without content',
      { exam: 'free', task: 'free', prompt: '', notes: '', content: '' },
      'Essay\nFree writing\n',
    ],
  ] as const)('writes a document with %s', (_case, fields, expected) => {
    expect(textExport(testDocument({ content: twoParagraphs, ...fields }))).toBe(expected);
  });
});
