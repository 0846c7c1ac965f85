/** The shortcuts the shell itself handles; the others belong to the editor and the dialogs. */
export type GlobalShortcut = 'commands' | 'newSession';

type KeyPress = Pick<KeyboardEvent, 'key' | 'code' | 'ctrlKey' | 'metaKey' | 'shiftKey'>;

/**
 * The Latin letter of the key, in lower case. With a Cyrillic layout the key reports a Cyrillic
 * letter, so the physical key decides there, and Ctrl+K works whatever layout the writer types in.
 */
function letterOf(press: KeyPress): string {
  const key = press.key.toLowerCase();
  if (/^[a-z]$/.test(key)) return key;
  const physical = /^Key([A-Z])$/.exec(press.code);
  return physical ? physical[1].toLowerCase() : key;
}

/** The global shortcut a key press stands for, or null. Ctrl means Ctrl or the Meta key. */
export function globalShortcut(press: KeyPress): GlobalShortcut | null {
  if (!press.ctrlKey && !press.metaKey) return null;
  const letter = letterOf(press);
  if (letter === 'k') return 'commands';
  if (letter === 'n' && !press.shiftKey) return 'newSession';
  return null;
}
