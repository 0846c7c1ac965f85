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

/** A command of the editing surface that the web view does not bind to a key of its own. */
export type SurfaceKeyCommand = 'undo' | 'redo' | 'underline';

/**
 * The surface's own shortcuts that this web view leaves unbound (it binds bold and italic, but
 * not underline, undo or redo); they run the same commands as the toolbar.
 */
export function surfaceKeyCommand(press: KeyPress): SurfaceKeyCommand | null {
  if (!(press.ctrlKey || press.metaKey) || press.altKey) return null;
  const letter = letterOf(press);
  if (letter === 'z') return press.shiftKey ? 'redo' : 'undo';
  if (letter === 'y' && !press.shiftKey) return 'redo';
  if (letter === 'u' && !press.shiftKey) return 'underline';
  return null;
}
