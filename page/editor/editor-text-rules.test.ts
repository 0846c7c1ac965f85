import { describe, expect, it } from 'vitest';
import { editorKey, surfaceExitStep, surfaceKeyCommand } from './editor-keys';
import { checklistKind, linkAddress, outlineBarPercent, readingMinutes } from './editor-figures';
import { planPaste } from './paste-plan';
import { markAllEmptiness, removeDuplicatedGuidance } from './structure-marks';

describe('planPaste', () => {
  it.each([
    [
      'lines after a blank line as paragraphs',
      'One\n\nTwo\nlines',
      '<p>One</p><p>Two<br>lines</p>',
    ],
    [
      'Windows and old Mac line ends alike',
      'One\r\n\r\nTwo\rlines',
      '<p>One</p><p>Two<br>lines</p>',
    ],
    [
      'markup characters as text',
      'a <b>\n\n\n& "c"',
      '<p>a &lt;b&gt;</p><p>&amp; &quot;c&quot;</p>',
    ],
  ])('pastes %s', (_case, clip, markup) => {
    expect(planPaste(clip)).toEqual({ kind: 'paragraphs', markup });
  });

  it.each([
    ['two lines as one', 'One\nTwo', 'One Two'],
    ['one part among blank lines as one line', '\n\nOnly\none\n\n', '  Only one  '],
    ['angle brackets as typed', '<i>x</i>', '<i>x</i>'],
  ])('pastes %s', (_case, clip, text) => {
    expect(planPaste(clip)).toEqual({ kind: 'text', text });
  });

  it('does nothing for empty text', () => {
    expect(planPaste('')).toBeNull();
  });
});

describe('readingMinutes', () => {
  it.each([
    [0, 1],
    [329, 1],
    [330, 2],
    [549, 2],
    [550, 3],
  ])('%i words read in %i min', (words, minutes) => {
    expect(readingMinutes(words)).toBe(minutes);
  });
});

describe('checklistKind', () => {
  it.each([
    ['free', 'free', 'free'],
    ['cefr', 'article', 'article'],
    ['cefr', 'informal_letter', 'letter'],
    ['cefr', 'formal_letter', 'letter'],
    ['ielts_general', 'task1', 'letter'],
    ['ielts_academic', 'task1', 'report'],
    ['ielts_academic', 'task2', 'essay'],
    ['ielts_general', 'task2', 'essay'],
    ['cefr', 'essay', 'essay'],
  ])('%s %s has the %s checklist', (exam, task, kind) => {
    expect(checklistKind(exam, task)).toBe(kind);
  });
});

describe('linkAddress', () => {
  it.each([
    ['https://a.org', 'https://a.org'],
    ['HTTP://a.org', 'HTTP://a.org'],
    ['mailto:me@a.org', 'mailto:me@a.org'],
    ['a.org/page', 'https://a.org/page'],
    ['javascript:alert(1)', 'https://javascript:alert(1)'],
  ])('links %s to %s', (typed, address) => {
    expect(linkAddress(typed)).toBe(address);
  });
});

describe('outlineBarPercent', () => {
  it.each([
    [0, true, 100, 0],
    [1, false, 100, 6],
    [50, false, 100, 50],
    [3, false, 0, 300],
  ])('%i words (empty %s) of %i gives %i', (words, empty, most, percent) => {
    expect(outlineBarPercent(words, empty, most)).toBe(percent);
  });
});

// A key press as the handlers read it; no modifier unless given.
const press = (key: string, extra: Partial<KeyboardEvent> = {}) => ({
  key,
  code: '',
  ctrlKey: false,
  metaKey: false,
  shiftKey: false,
  altKey: false,
  ...extra,
});

describe('editorKey', () => {
  it.each([
    [press('Enter', { ctrlKey: true }), 'assess'],
    [press('Enter', { metaKey: true }), 'assess'],
    [press('S', { ctrlKey: true, shiftKey: true }), 'saveAs'],
    [press('s', { ctrlKey: true }), 'save'],
    [press('ы', { ctrlKey: true, code: 'KeyS' }), 'save'],
    [press('F', { ctrlKey: true, shiftKey: true }), 'focus'],
    [press('f', { ctrlKey: true }), null],
    [press('Escape'), 'escape'],
    [press('Tab', { code: 'Tab' }), 'tab'],
    [press('Tab'), 'tab'],
    [press('Unidentified', { code: 'Tab' }), 'tab'],
    [press('Tab', { code: 'Tab', shiftKey: true }), null],
    [press('Unidentified', { code: 'Tab', shiftKey: true }), null],
    [press('Unidentified'), null],
    [press('Tab', { altKey: true }), null],
    [press('Tab', { ctrlKey: true }), null],
    [press('Enter'), null],
  ])('%o means %s', (event, meaning) => {
    expect(editorKey(event)).toBe(meaning);
  });
});

describe('surfaceExitStep', () => {
  const tab = press('Tab', { code: 'Tab' });
  it.each([
    ['Tab writes a space', false, tab, { armed: false, tab: 'space' }],
    ['Escape arms the way out', false, press('Escape'), { armed: true, tab: null }],
    ['Tab after Escape leaves', true, tab, { armed: false, tab: 'leave' }],
    [
      'an unidentified Tab after Escape leaves',
      true,
      press('Unidentified', { code: 'Tab' }),
      { armed: false, tab: 'leave' },
    ],
    ['a letter disarms', true, press('a'), { armed: false, tab: null }],
    [
      'a lone Shift keeps it armed',
      true,
      press('Shift', { shiftKey: true }),
      { armed: true, tab: null },
    ],
    [
      'Shift+Tab is not the surface’s to handle',
      true,
      press('Unidentified', { code: 'Tab', shiftKey: true }),
      { armed: false, tab: null },
    ],
  ])('%s', (_case, armed, event, step) => {
    expect(surfaceExitStep(armed, event)).toEqual(step);
  });
});

describe('structure marks', () => {
  function surface(markup: string): HTMLElement {
    const element = document.createElement('div');
    element.innerHTML = markup;
    return element;
  }

  it('keeps the guidance of a split paragraph on the first half only', () => {
    const element = surface(
      '<p data-label="Intro" data-hint="Open">Text</p>' +
        '<p data-label="Intro" data-hint="Open" data-empty=""><br></p>' +
        '<p data-label="Body" data-hint="Argue" data-empty=""><br></p>' +
        '<p data-hint="Open">No label, so not the same</p>',
    );
    removeDuplicatedGuidance(element);
    expect(element.innerHTML).toBe(
      '<p data-label="Intro" data-hint="Open">Text</p>' +
        '<p><br></p>' +
        '<p data-label="Body" data-hint="Argue" data-empty=""><br></p>' +
        '<p data-hint="Open">No label, so not the same</p>',
    );
  });

  it('marks structure paragraphs empty while they hold only whitespace', () => {
    const element = surface(
      '<p data-hint="a">\u00a0 </p><p data-hint="b" data-empty="">x</p><p>plain</p><p></p>',
    );
    markAllEmptiness(element);
    expect([...element.children].map((p) => p.hasAttribute('data-empty'))).toEqual([
      true,
      false,
      false,
      false,
    ]);
  });
});

describe('surfaceKeyCommand', () => {
  const press = (key: string, extra: Partial<KeyboardEvent> = {}) => ({
    key,
    code: '',
    ctrlKey: true,
    metaKey: false,
    shiftKey: false,
    altKey: false,
    ...extra,
  });
  it.each([
    [press('z'), 'undo'],
    [press('Z', { shiftKey: true }), 'redo'],
    [press('y'), 'redo'],
    [press('я', { code: 'KeyZ' }), 'undo'],
    [press('u'), 'underline'],
    [press('b'), null],
    [press('z', { ctrlKey: false }), null],
    [press('z', { altKey: true }), null],
  ])('%o runs %s', (event, command) => {
    expect(surfaceKeyCommand(event)).toBe(command);
  });
});
