import { structureById, structureTexts } from '../documents/structures';
import { StructureGlyph } from '../documents/structures-glyph';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { editorCounts, filledBlocks } from './editor-counts';
import { outlineBarPercent } from './editor-figures';
import { useWritingRules } from './writing-rules';

function twoDigits(value: number): string {
  return String(value).padStart(2, '0');
}

/** The left rail: one row per block with its words, and the structure the draft follows. */
export function OutlineRail({
  templateId,
  goToBlock,
  close,
}: {
  templateId?: string;
  goToBlock: (index: number) => void;
  close: () => void;
}) {
  const { m, fmt, plural, number } = useI18n();
  const counts = useStore(editorCounts);
  const { examConditions } = useWritingRules();
  const most = Math.max(1, ...counts.blocks.map((block) => block.words));
  // Under exam conditions the structure's labels are hints like any other, and wait too.
  const structure =
    templateId && templateId !== 'blank' && !examConditions ? structureById(templateId) : undefined;
  const labelOf = (block: (typeof counts.blocks)[number], index: number) =>
    (!examConditions || !block.hinted ? block.label : '') ||
    fmt(m.editor.paragraph, { n: index + 1 });
  return (
    <aside class="editor-rail outline-rail" aria-label={m.editor.outline}>
      <div class="rail-head">
        <span class="rail-title">{m.editor.outline}</span>
        <span class="rail-meta">{plural(m.common.paragraphs, filledBlocks(counts))}</span>
        <button
          type="button"
          class="icon-btn sm"
          title={m.editor.toggleOutline}
          aria-label={m.editor.toggleOutline}
          onClick={close}
        >
          <Icon name="panelLeft" size={16} />
        </button>
      </div>
      {counts.blocks.length === 0 ? (
        <p class="rail-empty">{m.editor.outlineEmpty}</p>
      ) : (
        <ol class="outline-list">
          {counts.blocks.map((block, index) => (
            <li key={index}>
              <button
                type="button"
                class={[
                  'outline-row',
                  index === counts.active && 'is-active',
                  block.empty && 'is-empty',
                ]
                  .filter(Boolean)
                  .join(' ')}
                onClick={() => goToBlock(index)}
              >
                <span class="outline-number tabular">{twoDigits(index + 1)}</span>
                <span class="outline-label">{labelOf(block, index)}</span>
                <span class="outline-words tabular">{number(block.words)}</span>
                <span class="outline-bar" aria-hidden="true">
                  <span
                    style={{ width: `${outlineBarPercent(block.words, block.empty, most)}%` }}
                  />
                </span>
              </button>
            </li>
          ))}
        </ol>
      )}
      {structure ? (
        <div class="outline-structure">
          <StructureGlyph id={structure.id} m={m} />
          <span>{fmt(m.editor.structureFrom, { name: structureTexts(structure.id, m).name })}</span>
        </div>
      ) : null}
    </aside>
  );
}
