import { useRef, useState } from 'preact/hooks';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { useOutsidePress } from '../ui/outside-press';
import { linkAddress } from './editor-figures';

/** Runs one command of the editing surface on its selection, then the edit steps. */
export type RunCommand = (command: string, value?: string) => void;

interface ToolProps {
  icon: string;
  label: string;
  onPress: () => void;
}

// A press on a tool keeps the selection in the surface: the tool never takes the focus.
const keepSelection = (event: MouseEvent) => event.preventDefault();

function Tool({ icon, label, onPress }: ToolProps) {
  return (
    <button
      type="button"
      class="icon-btn sm tool"
      title={label}
      aria-label={label}
      onMouseDown={keepSelection}
      onClick={onPress}
    >
      <Icon name={icon} size={17} />
    </button>
  );
}

function savedSelection(): Range | null {
  const selection = window.getSelection();
  return selection && selection.rangeCount > 0 ? selection.getRangeAt(0).cloneRange() : null;
}

function restoreSelection(range: Range | null): void {
  if (!range) return;
  const selection = window.getSelection();
  selection?.removeAllRanges();
  selection?.addRange(range);
}

function LinkForm({ run, close }: { run: RunCommand; close: () => void }) {
  const { toolbar } = useI18n().m.editor;
  const [typed, setTyped] = useState('');
  const selection = useRef(savedSelection());
  const form = useRef<HTMLFormElement>(null);
  useOutsidePress(true, close, [form]);
  const submit = (event: Event) => {
    event.preventDefault();
    const text = typed.trim();
    close();
    if (text === '') return;
    restoreSelection(selection.current);
    run('createLink', linkAddress(text));
  };
  return (
    <form ref={form} class="link-form" onSubmit={submit}>
      <input
        class="input"
        value={typed}
        placeholder={toolbar.linkPlaceholder}
        aria-label={toolbar.link}
        autoFocus
        onInput={(event) => setTyped(event.currentTarget.value)}
      />
      <button type="submit" class="btn primary sm">
        {toolbar.linkApply}
      </button>
    </form>
  );
}

function BlockStyle({ run }: { run: RunCommand }) {
  const { toolbar } = useI18n().m.editor;
  const selection = useRef<Range | null>(null);
  return (
    <select
      class="select tool-select"
      value="p"
      aria-label={toolbar.paragraph}
      onMouseDown={() => (selection.current = savedSelection())}
      onChange={(event) => {
        const tag = event.currentTarget.value;
        // The list always reads "Paragraph"; it sets a style and does not follow the caret.
        event.currentTarget.value = 'p';
        restoreSelection(selection.current);
        run('formatBlock', `<${tag}>`);
      }}
    >
      <option value="p">{toolbar.paragraph}</option>
      <option value="h2">{toolbar.heading}</option>
      <option value="blockquote">{toolbar.quote}</option>
    </select>
  );
}

/** The formatting tools over the sheet; every command acts on the surface's selection. */
export function FormatToolbar({ run }: { run: RunCommand }) {
  const { toolbar } = useI18n().m.editor;
  const [linking, setLinking] = useState(false);
  const tool = (icon: string, label: string, command: string, value?: string) => (
    <Tool icon={icon} label={label} onPress={() => run(command, value)} />
  );
  return (
    <div class="format-toolbar" role="toolbar" aria-label={toolbar.paragraph}>
      <BlockStyle run={run} />
      <span class="tool-sep" />
      {tool('bold', `${toolbar.bold} (Ctrl+B)`, 'bold')}
      {tool('italic', `${toolbar.italic} (Ctrl+I)`, 'italic')}
      {tool('underline', `${toolbar.underline} (Ctrl+U)`, 'underline')}
      {tool('strike', toolbar.strike, 'strikeThrough')}
      <span class="tool-sep" />
      {tool('list', toolbar.bullets, 'insertUnorderedList')}
      {tool('orderedList', toolbar.numbers, 'insertOrderedList')}
      {tool('quote', toolbar.quote, 'formatBlock', '<blockquote>')}
      <span class="link-anchor">
        <Tool icon="link" label={toolbar.link} onPress={() => setLinking(true)} />
        {linking ? <LinkForm run={run} close={() => setLinking(false)} /> : null}
      </span>
      <span class="tool-sep" />
      {tool('alignLeft', toolbar.alignLeft, 'justifyLeft')}
      {tool('alignCenter', toolbar.alignCenter, 'justifyCenter')}
      <span class="tool-sep" />
      {tool('undo', `${toolbar.undo} (Ctrl+Z)`, 'undo')}
      {tool('redo', `${toolbar.redo} (Ctrl+Shift+Z)`, 'redo')}
    </div>
  );
}
