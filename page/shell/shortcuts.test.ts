// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { globalShortcut } from './shortcuts';

function press(key: string, modifiers: Partial<KeyboardEvent> = {}) {
  const code = /^[a-z]$/i.test(key) ? `Key${key.toUpperCase()}` : '';
  return { key, code, ctrlKey: false, metaKey: false, shiftKey: false, ...modifiers };
}

describe('globalShortcut', () => {
  it.each([
    ['Ctrl+K', press('k', { ctrlKey: true }), 'commands'],
    ['Ctrl+Shift+K', press('K', { ctrlKey: true, shiftKey: true }), 'commands'],
    ['Meta+K', press('k', { metaKey: true }), 'commands'],
    ['Ctrl+N', press('n', { ctrlKey: true }), 'newSession'],
    ['Ctrl+N with Caps Lock', press('N', { ctrlKey: true }), 'newSession'],
    ['Meta+N', press('n', { metaKey: true }), 'newSession'],
    ['Ctrl+Shift+N', press('N', { ctrlKey: true, shiftKey: true }), null],
    ['K alone', press('k'), null],
    ['Shift+K', press('K', { shiftKey: true }), null],
    ['Ctrl+S', press('s', { ctrlKey: true }), null],
    ['Ctrl+Enter', press('Enter', { ctrlKey: true }), null],
    ['Ctrl+K on a Russian layout', { ...press('л', { ctrlKey: true }), code: 'KeyK' }, 'commands'],
    [
      'Ctrl+T on a Dvorak layout, where that key is K',
      { ...press('t', { ctrlKey: true }), code: 'KeyK' },
      null,
    ],
  ] as const)('%s gives %s', (_case, event, expected) => {
    expect(globalShortcut(event)).toBe(expected);
  });
});
