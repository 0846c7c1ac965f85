/** What a key press means in the editor, before the conditions of its action are checked. */
export type EditorKey = 'assess' | 'saveAs' | 'save' | 'focus' | 'escape' | 'tab';

type KeyPress = Pick<KeyboardEvent, 'key' | 'code' | 'ctrlKey' | 'metaKey' | 'shiftKey' | 'altKey'>;

/**
 * The Latin letter of a key in lower case. A Cyrillic layout reports Cyrillic letters, so the
 * physical key decides there, and the shortcuts work whatever layout the writer types in.
 */
function letterOf(press: KeyPress): string {
  const key = press.key.toLowerCase();
  if (/^[a-z]$/.test(key)) return key;
  const physical = /^Key([A-Z])$/.exec(press.code);
  return physical ? physical[1].toLowerCase() : key;
}

/** The editor's meaning of a key press, tested in a fixed order; null for any other key. */
export function editorKey(press: KeyPress): EditorKey | null {
  const ctrl = press.ctrlKey || press.metaKey;
  if (ctrl && press.key === 'Enter') return 'assess';
  if (ctrl && press.shiftKey && letterOf(press) === 's') return 'saveAs';
  if (ctrl && !press.shiftKey && letterOf(press) === 's') return 'save';
  if (ctrl && press.shiftKey && letterOf(press) === 'f') return 'focus';
  if (press.key === 'Escape') return 'escape';
  if (press.key === 'Tab' && !press.ctrlKey && !press.altKey) return 'tab';
  return null;
}
