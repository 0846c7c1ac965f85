import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { editorCounts, filledBlocks } from './editor-counts';
import { readingMinutes } from './editor-figures';

/** The figures under the sheet, and the way into and out of focus mode. */
export function StatusBar({ focus, toggleFocus }: { focus: boolean; toggleFocus: () => void }) {
  const { m, fmt, plural } = useI18n();
  const counts = useStore(editorCounts);
  return (
    <footer class="editor-status">
      <span class="status-figure">{plural(m.common.words, counts.words)}</span>
      <span class="status-figure">{plural(m.common.characters, counts.characters)}</span>
      <span class="status-figure">{plural(m.common.paragraphs, filledBlocks(counts))}</span>
      <span class="status-figure">
        {fmt(m.editor.readingTime, { n: readingMinutes(counts.words) })}
      </span>
      <span class="status-space" />
      <span class="status-exit" title={m.editor.exitHelp} aria-hidden="true">
        <span class="kbd">Esc</span>
        <span class="kbd">Tab</span>
        {m.editor.exitShort}
      </span>
      <button type="button" class="btn ghost sm status-focus" onClick={toggleFocus}>
        <Icon name="focus" size={15} />
        {focus ? m.editor.focusLeave : m.editor.focus}
        <span class="kbd">Ctrl Shift F</span>
      </button>
    </footer>
  );
}
