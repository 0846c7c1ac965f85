import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { examTaskLabel } from './exam-task-label';
import { BLANK_STRUCTURE, structureTexts, type Structure } from './structures';
import { isFramingParagraph } from './structures-glyph';
import { taskLengthText, taskTimeText } from './task-constraints';
import { taskSpec } from './tasks';

interface StructureCardProps {
  i18n: I18n;
  structure: Structure;
  order: number;
  onUse: (structure: Structure) => void;
}

function ParagraphPlan({ labels }: { labels: readonly string[] }) {
  return (
    <ol class="structure-plan">
      {labels.map((label, index) => (
        <li key={index}>
          <span class="structure-plan-number tabular">{index + 1}</span>
          <span class="structure-plan-label">{label}</span>
          <span
            class={
              isFramingParagraph(index, labels.length)
                ? 'structure-plan-bar short'
                : 'structure-plan-bar'
            }
            aria-hidden="true"
          />
        </li>
      ))}
    </ol>
  );
}

/** One structure: its exam and time, name and description, its paragraphs and its use. */
export function StructureCard({ i18n, structure, order, onUse }: StructureCardProps) {
  const { m } = i18n;
  const texts = structureTexts(structure.id, m);
  const spec = taskSpec(structure.exam, structure.task);
  return (
    <article
      class="card lift enter structure-card"
      style={{ animationDelay: `${Math.min(order, 10) * 30}ms` }}
      onClick={() => onUse(structure)}
    >
      <div class="structure-card-chips">
        <span class="structure-chip">{examTaskLabel(structure, m)}</span>
        <span class="structure-chip">
          <Icon name="clock" size={13} />
          {taskTimeText(i18n, spec.minutes)}
        </span>
      </div>
      <h2 class="structure-card-name">{texts.name}</h2>
      <p class="structure-card-description">{texts.description}</p>
      {structure.id === BLANK_STRUCTURE ? null : (
        <ParagraphPlan labels={texts.sections.map((section) => section.label)} />
      )}
      <footer class="structure-card-foot">
        <span class="tabular">
          {taskLengthText(i18n, spec.minWords)}
          {' · '}
          {i18n.plural(m.structures.sections, texts.sections.length)}
        </span>
        <button
          type="button"
          class="btn ghost sm structure-use"
          onClick={(event) => {
            event.stopPropagation();
            onUse(structure);
          }}
        >
          {m.structures.use}
        </button>
      </footer>
    </article>
  );
}
