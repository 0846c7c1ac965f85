import { describe, expect, it } from 'vitest';
import { EXAM_PANEL_TABS, PANEL_TABS, panelTabAfterKey } from './panel-tab-keys';

describe('panelTabAfterKey', () => {
  it.each([
    ['goals', 'ArrowRight', 'notes'],
    ['feedback', 'ArrowRight', 'goals'],
    ['goals', 'ArrowLeft', 'feedback'],
    ['notes', 'ArrowLeft', 'goals'],
    ['feedback', 'Home', 'goals'],
    ['goals', 'End', 'feedback'],
    ['notes', 'ArrowDown', null],
    ['notes', 'Tab', null],
  ] as const)('from %s, %s leads to %s', (current, key, next) => {
    expect(panelTabAfterKey(PANEL_TABS, current, key)).toBe(next);
  });

  it.each(['ArrowRight', 'ArrowLeft', 'Home', 'End'])(
    'stays on the notes, the only tab under exam conditions, on %s',
    (key) => {
      expect(panelTabAfterKey(EXAM_PANEL_TABS, 'notes', key)).toBe('notes');
    },
  );
});
