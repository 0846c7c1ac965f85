import type { Catalog } from '../i18n/catalog-types';
import { Icon } from '../ui/icon';
import type { AssessmentMode } from './assessment-result';

interface ModeCardsProps {
  texts: Catalog['assess'];
  mode: AssessmentMode;
  onChoose: (mode: AssessmentMode) => void;
}

function modeCard(texts: Catalog['assess'], mode: AssessmentMode) {
  return mode === 'full'
    ? {
        icon: 'sparkle',
        model: texts.fullModel,
        name: texts.full,
        time: texts.fullTime,
        includes: texts.fullIncludes,
      }
    : {
        icon: 'wand',
        model: texts.quickModel,
        name: texts.quick,
        time: texts.quickTime,
        includes: texts.quickIncludes,
      };
}

const modes: readonly AssessmentMode[] = ['full', 'quick'];

/** The two kinds of assessment side by side, full first, the chosen one pressed. */
export function ModeCards({ texts, mode, onChoose }: ModeCardsProps) {
  return (
    <div class="assess-modes">
      {modes.map((option) => {
        const card = modeCard(texts, option);
        return (
          <button
            key={option}
            type="button"
            class={`assess-mode assess-mode-${option}`}
            aria-pressed={option === mode}
            onClick={() => onChoose(option)}
          >
            <span class="assess-mode-top">
              <span class="assess-mode-glyph">
                <Icon name={card.icon} size={20} />
              </span>
              <span class="assess-mode-model">{card.model}</span>
            </span>
            <span class="assess-mode-name">{card.name}</span>
            <span class="assess-mode-time">{card.time}</span>
            <ul class="assess-mode-includes">
              {card.includes.map((item) => (
                <li key={item}>
                  <Icon name="check" size={14} />
                  {item}
                </li>
              ))}
            </ul>
          </button>
        );
      })}
    </div>
  );
}
