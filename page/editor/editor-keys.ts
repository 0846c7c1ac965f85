import { isTabKey } from '../ui/keys';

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
  // Tab writes a wide space in the text; Shift+Tab is left to move the focus back, so the
  // keyboard always has a way out of the text towards the toolbar.
  if (isTabKey(press) && !press.shiftKey && !press.ctrlKey && !press.altKey) return 'tab';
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

const MODIFIER_KEYS: ReadonlySet<string> = new Set(['Shift', 'Control', 'Alt', 'Meta']);

/** What a key does to the surface's way out: arm it, use it, or leave it as it was. */
export interface SurfaceExitStep {
  /** Whether the next Tab leaves the text, after this key. */
  armed: boolean;
  /** For a Tab: whether it writes a wide space or moves the focus on; null for other keys. */
  tab: 'space' | 'leave' | null;
}

/**
 * The surface's way out for the keyboard. Tab writes a wide space, so on its own it can never
 * leave the text; Escape arms the way out and the Tab right after it moves the focus on, as the
 * keyboard table and the status bar say. Any other key disarms it again, except a lone modifier
 * on the way to a chord.
 */
export function surfaceExitStep(armed: boolean, press: KeyPress): SurfaceExitStep {
  if (press.key === 'Escape') return { armed: true, tab: null };
  if (editorKey(press) === 'tab') return { armed: false, tab: armed ? 'leave' : 'space' };
  if (MODIFIER_KEYS.has(press.key)) return { armed, tab: null };
  return { armed: false, tab: null };
}
